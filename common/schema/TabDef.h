// A table definition opened on a database by the structure operations and the update steps.
#pragma once

#include "dao/TableDef.h"

class CTabDef : public dao::TableDef {
public:
    explicit CTabDef(dao::Database& db) : dao::TableDef(db) {}
    ~CTabDef() override;
};

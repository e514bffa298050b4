// The menus, toolbar and keys of the check and update tools: the main frame's set (with the
// open-and-test and update commands and the toolbar) and the panel's set.
#pragma once

#include <QString>
#include <memory>

struct CUiTables;

// programName names the about command ("&About <programName>").
std::shared_ptr<const CUiTables> MakeToolUiTables(bool panel, bool withToolbar,
                                                  const QString& programName);

// The tables of one resource (mainResource: the main frame's, panelResource: the panel's),
// made once a run.
std::shared_ptr<const CUiTables> ToolUiTables(int idResource, int mainResource, int panelResource,
                                              const QString& programName);

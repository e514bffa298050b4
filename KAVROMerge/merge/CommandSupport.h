// What every command that writes into the target shares: the confirmation, the refusal of
// an unsuitable pair of databases, the backup, and the two transactions (target and
// question database) that make a command store all of its work or none of it.
#pragma once

#include <QString>

namespace dao { class Database; }

namespace merge {

// The shared confirmation, without its Preview box; true on OK.
bool ConfirmCommand(const QString& title, const QString& text);

// Refuses, with a message, a source that is the target or a database of another
// structure version; a path that cannot be opened is left to the backup.
bool AcceptablePair(const QString& source, const QString& target);

// False, with a message, when the user may not change the file of the role ("source",
// "target"), before anything is offered or copied.
bool WritableOrRefuse(const QString& path, const char* role);

// A backup copy of the file, or "No backup, no update!" and false.
bool BackupOrRefuse(const QString& path);

// Appended to a failure's message: nothing of the command was stored.
extern const QString kNothingStored;

// Both transactions, rolled back unless committed.
class Transactions {
public:
    Transactions(dao::Database& target, dao::Database& question);
    ~Transactions();
    Transactions(const Transactions&) = delete;
    Transactions& operator=(const Transactions&) = delete;
    void Commit();
    void Rollback();

private:
    dao::Database& m_target;
    dao::Database& m_question;
    bool m_open = false;
};

// Lowers the wait cursor while the user is asked something, and raises it again.
class WaitPause {
public:
    WaitPause();
    ~WaitPause();
    WaitPause(const WaitPause&) = delete;
    WaitPause& operator=(const WaitPause&) = delete;
};

} // namespace merge

// Internal to the data-access layer: the lock of our own beside a database file. Every
// open holds it shared, an exclusive open holds it exclusively; it spans processes.
#pragma once

namespace dao::detail {

struct Connection;

// Takes the lock for c.path into c.lockFd; throws Error(kErrInUse) when it is held in a
// conflicting way. Where no lock file can be made (a read-only folder) a shared open goes
// on without it.
void AcquireLock(Connection& c, bool exclusive);
void ReleaseLock(Connection& c);

} // namespace dao::detail

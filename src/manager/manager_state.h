#pragma once
// What the database manager keeps while an operator edits a system. The App owns one; the
// manager's screens read and write it.

namespace qv {

struct ManagerState {};

}  // namespace qv

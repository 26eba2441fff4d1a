#pragma once

#include <string>

namespace zav::ornivex::printer {

/// Deletes a job's folder (see IsJobFolder) with all in it; any other folder is left alone.
///
/// The caller waits a moment at most: what is then left is deleted on a thread of its own, which keeps the library
/// loaded until it is done, so that a folder of very many parts holds up no conversion. Such a folder has a mark beside
/// it, held open by whoever deletes it. A process that exits or is killed meanwhile leaves the mark free, and the next
/// call in any process takes over what it left.
void DeleteJobFolder(const std::wstring& folder) noexcept;

/// Takes over, on a thread of its own, the deletion of every job folder that a process left when it exited before it
/// was done; the caller does not wait for it. Every conversion calls it as it starts, whatever its route.
void TakeOverAbandonedJobFolders() noexcept;

}  // namespace zav::ornivex::printer

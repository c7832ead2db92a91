// The check of the To Do activities over the whole day store: every copy
// where its activity's span and months say, and nowhere else; every copy
// naming a primary copy that exists and agrees with it; itemIds unique and
// handed out, and none waiting among the released ids.
#ifndef TARVOK_TODO_TASK_CHECK_H_
#define TARVOK_TODO_TASK_CHECK_H_

#include <string>
#include <vector>

#include "daystore/day_directory.h"
#include "platform/file.h"

namespace tarvok {

// One human-readable line per problem.
std::vector<std::string> CheckTasks(DayDirectory& directory, FileSystem& fs,
                                    const std::string& id_pool_path);

}  // namespace tarvok

#endif  // TARVOK_TODO_TASK_CHECK_H_

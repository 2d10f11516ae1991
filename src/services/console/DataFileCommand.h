// The console's command "data_file": lists, gets, puts and deletes files in the data folder, and nowhere else. A name
// may not be absolute, hold "..", or pass through a symbolic link; listings and recursive gets leave links out.
#pragma once

namespace peldram {

struct EventInfo;

void GM_handle_data_file(const EventInfo& info);

} // namespace peldram

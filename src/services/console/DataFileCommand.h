// The console's command "data_file": lists, gets, puts and deletes files in the data folder, and nowhere else. A name
// may not be absolute, hold "..", or pass through a symbolic link, even one that leads back inside the folder, since it
// could be changed to lead elsewhere before it is followed; listings and recursive gets leave links out.
#pragma once

namespace peldram {

struct EventInfo;

void GM_handle_data_file(const EventInfo& info);

} // namespace peldram

// What the scripted host (scripted_host.h) does the way the real host does
// it: the plug-in's FILTER built from its registration, the whole 80-slot
// service table, and every record a service fills written whole, reserved
// members included, so that a plug-in that hands over a short record
// overruns it visibly (AddressSanitizer natively, a broken stack under
// Wine).
#ifndef HOST_SIDE_HOST_RECORDS_H
#define HOST_SIDE_HOST_RECORDS_H

#include "common/host.h"

// The host's name of slot 0 .. EXFUNC_SLOTS - 1 of EXFUNC ("get_ycp_ofs",
// ..., "reserve").
const char *service_name(int slot);

// Every function slot of exfunc still null gets a service that hands its
// slot to report_unused_service and returns 0; the reserved ints get
// nonzero values, as the host leaves nothing of the table empty. Set the
// used services first.
void fill_unused_services(EXFUNC *exfunc);

// What a call of an unused service does: the current ScriptedHost's
// policy (scripted_host.cpp).
void report_unused_service(int slot);

// A filter as the host builds it when it loads a plug-in: every member of
// record copied, then the host's own: the track and check arrays (storage
// of the caller's with room for track_n and check_n entries, started from
// the registration's defaults where it gives any, zero elsewhere), the
// services, the window and the module.
void filter_from_registration(FILTER *filter, const FILTER_DLL *record, int *track, int *check,
                              EXFUNC *exfunc, HWND hwnd, HINSTANCE module);

// The records the host's services write, whole: every member not named
// here gets a nonzero value, pointers lead to a text of the host's.
void fill_frame_status(FRAME_STATUS *status, int video);
void fill_file_info(FILE_INFO *info, LPSTR name);
void fill_sys_info(SYS_INFO *info, int filter_n);

#endif

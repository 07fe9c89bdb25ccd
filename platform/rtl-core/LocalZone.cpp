/*
 * Points an unset TZ at /etc/localtime, so that glibc need not check that file on each local time
 * call.
 */
#include "kv/rtlcore/LocalZone.h"

#include <ctime>

#include <QtGlobal>

namespace kv {

void readLocalZoneOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

} // namespace kv

/*
 * Picks voice 3 when more than three are installed, otherwise voice 0, or -1 when there are none.
 */
#include "kv/framework/ScanVoiceUnit.h"

int ScanVoiceIndex(int installedVoices)
{
    if (installedVoices <= 0)
        return -1;
    return installedVoices > 3 ? 3 : 0;
}

#pragma once

// The voice a document form's barcode entry speaks with, of installedVoices listed in order: the
// fourth; with fewer installed, the first; -1 without any.
int ScanVoiceIndex(int installedVoices);

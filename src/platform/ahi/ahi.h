// The audio device: "ahi.device", unit 0, plays sample buffers sent to it
// with CMD_WRITE requests, all of them mixed together.
//
// Every OpenDevice of unit 0 is a voice of its own; any number may be open
// at once. A write request plays its whole buffer once and is replied when
// the last frame has been mixed into the output, so DoIO returns when the
// sample has been played and WaitIO when a sent request has finished. A
// request whose ahir_Link names a request still queued or playing starts
// on the frame right after that one ends, with no gap; a request without a
// link, or linked to one that has already finished, starts at once.
//
// Sample data is signed; 16-bit samples are in the host's byte order, as the
// module renderer writes them. Frequencies are resampled to the output rate.
//
// The audio output is opened once, by the main task at start-up
// (AhiOpenOutput); the processes that open the device only use it.
// OpenDevice fails when no audio output could be had (no sound card, no
// sound server) or none was opened: callers print their message and go on
// silently.
#pragma once

#include "platform/exec/exec.h"

constexpr const char* AHINAME = "ahi.device";

// Sample types of ahir_Type.
constexpr ULONG AHIST_M8S = 0;   // mono, 8 bits signed
constexpr ULONG AHIST_M16S = 1;  // mono, 16 bits signed
constexpr ULONG AHIST_S16S = 3;  // stereo, 16 bits signed, left then right

// io_Error of a request the device cannot play (bad type, rate or data).
constexpr BYTE AHIE_BADSAMPLETYPE = 5;

struct AHIRequest {
    IOStdReq ahir_Std;      // io_Data / io_Length: the samples and their size in bytes
    UWORD ahir_Version;     // version the opener needs (4)
    ULONG ahir_Type;        // one of the AHIST_ types
    ULONG ahir_Frequency;   // frames per second of the data
    LONG ahir_Volume;       // 16.16 fixed point; 0x10000 is full volume
    LONG ahir_Position;     // 16.16 fixed point; 0 left, 0x8000 centre, 0x10000 right
    AHIRequest* ahir_Link;  // the request this one follows, or null
};

// Opens the host's audio output for the rest of the run and makes the device
// known. The main task calls it at start-up, when sound is on, before any
// process opens the device; the output is opened on the first call only,
// later calls change nothing. Returns whether an output is open.
bool AhiOpenOutput();

// Why AhiOpenOutput found no output, in the host's words (SDL's error, the
// browser's refusal); null while an output is open or before the first
// AhiOpenOutput.
const char* AhiNoOutputReason();

// Makes "ahi.device" known to OpenDevice. Code that opens the device calls
// it first; it registers once, so a device a test installed under the same
// name afterwards stays in place.
void AhiDeviceRegister();

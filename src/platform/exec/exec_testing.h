// Switches of exec for tests only; the reader never calls these.
#pragma once

// A pause, in microseconds, that PutMsg and ReplyMsg take once the message
// is on the port and before the port's task is signalled (0, the default:
// none). Tests stretch that moment to show that a receiver may take its
// message and delete its port at any time after it arrives.
void ExecTestSetWakePause(unsigned microseconds);

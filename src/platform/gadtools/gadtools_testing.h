// Switches of the gadget kit for tests only: failures on demand and a count
// of what is alive. The program never calls these.
#pragma once

// Puts every switch back to normal (the live count stays).
void GT_TestReset();
// GetVisualInfo answers null while on.
void GT_TestFailVisualInfo(bool fail);
// CreateContext answers null while on.
void GT_TestFailContext(bool fail);
// After `made_first` more gadgets, CreateGadget fails until called with -1.
void GT_TestFailGadgetAfter(int made_first);
// Kit gadgets (chain heads included) and layout records made and not freed.
long GT_TestLiveGadgets();
long GT_TestLiveVisualInfos();

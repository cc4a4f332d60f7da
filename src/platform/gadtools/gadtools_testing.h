// Switches of the gadget kit for tests only: failures on demand and a count
// of what is alive. The program never calls these.
#pragma once

// Puts every switch back to normal (the live count stays).
void GadToolsTestReset();
// GetVisualInfo answers null while on.
void GadToolsTestFailVisualInfo(bool fail);
// CreateContext answers null while on.
void GadToolsTestFailContext(bool fail);
// After `made_first` more gadgets, CreateGadget fails until called with -1.
void GadToolsTestFailGadgetAfter(int made_first);
// Kit gadgets (chain heads included) and layout records made and not freed.
long GadToolsTestLiveGadgets();
long GadToolsTestLiveVisualInfos();

// The picture stages of the start-up, each a table run in order.
#include "assets/stages.h"

#include "assets/pictures.h"
#include "display/display.h"
#include "platform/dos/dos.h"
#include "state/display.h"

namespace mag {

namespace {

// One row of a stage table holds a function that returns nonzero on success and the text printed
// when it returns 0.
struct Step {
    int (*run)();
    const char* failure;  // the start-up's line when `run` fails
};

// The uploads that take the context get it from the global here.
template <int (*Upload)(W3D_Context*)>
int with_context() {
    // Each instantiation is a separate function with no parameters, so an upload taking the
    // context fits Step::run. The global is read at call time, so it must be set before the
    // uploading stage runs.
    return Upload(display.context);
}

int run_steps(const Step* steps, int count) {
    for (int i = 0; i < count; ++i) {
        // A null run is passed over, not treated as a failure. The first failing step stops the
        // table, no later step runs, and the earlier steps' work is left in place.
        if (steps[i].run && !steps[i].run()) {
            PutStr(steps[i].failure);
            return 0;
        }
    }
    return 1;
}

}  // namespace

int cut_all_pictures() {
    // The table is static because every entry is a fixed function, so it is built once, on the
    // first call.
    static const Step cutting[] = {
        {DecompresLogo, "can't do decompres logo"},
        {DecompresNavigation, "can't do decompres navigation"},
        {Decompres_Clips, "can't do decompres clips"},
        {Decompres_Menu, "can't do decompres menu"},
        {DecompresOptions, "can't do decompres options"},
        {DecompressOptionsSprites, "can't do decompres Options Sprites"},
        {DecompresArticleNames, "can't do decompres article names"},
        {DecompresPictScene, "can't do decompres pict_scene"},
        {DecompresPictCoding, "can't do decompres pict_coding"},
        {DecompresMouseCursor, "can't do decompres Mouse Cursor"},
        {DecompresPressedButtons, "can't do decompres pressed buttons"},
    };
    Printf("load graphics data......");
    // The size division counts the table's rows, eleven here, so adding a row needs no count
    // changed.
    if (!run_steps(cutting, sizeof cutting / sizeof cutting[0])) return 0;
    PutStr("ok!");
    return 1;
}

int upload_all_pictures(int (*made_a_bar)(), int (*load_font)()) {
    // This table is not static, because two rows hold the caller's made_a_bar and load_font, which
    // can differ from call to call.
    const Step uploading[] = {
        {with_context<Load_Logo>, "can't upload textures to video memory"},
        {with_context<Load_Navigation>, "can't upload textures2 to video memory"},
        {with_context<MyLoad_Clips>, "can't upload Clips to video memory"},
        {with_context<MyLoad_Menu>, "can't upload Menu to video memory"},
        {with_context<LoadOptions>, "can't upload options to video memory"},
        {LoadOptionsText, "can't do loadoptionstext"},
        {with_context<LoadOptionsSprites>, "can't upload options to video memory"},
        {with_context<LoadArticleNames>, "can't do loadArticleNames"},
        {with_context<LoadPictScene>, "can't upload pict_scene to video memory"},
        {LoadSceneText, "can't do loadscenetext"},
        {with_context<LoadPictCoding>, "can't upload pict_coding to video memory"},
        {LoadCodingText, "can't do loadcodingtext"},
        {with_context<LoadMouseCursor>, "can't upload mouse cursor to video memory"},
        {made_a_bar, "cat't construct a progress bar data"},
        {load_font, "can't upload font for text to video memory"},
        {with_context<LoadPressedButtons>,
         "can't upload Pressed Buttons for Down Menu to video memory"},
    };
    // There are sixteen rows; the bar and the font come after the mouse cursor and before the
    // pressed buttons.
    if (!run_steps(uploading, sizeof uploading / sizeof uploading[0])) return 0;
    PutStr("all textures upload to the video memory!");
    return 1;
}

}  // namespace mag

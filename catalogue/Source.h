#pragma once

// The program's words are shown in English and translated only in the window,
// yet are written down here and in the core, which know no Qt.
// RP_TRANSLATE_NOOP marks a text for Qt's lupdate, which is run with
// -tr-function-alias QT_TRANSLATE_NOOP+=RP_TRANSLATE_NOOP, and keeps the
// context with it for the translation at run time.
#define RP_TRANSLATE_NOOP(context, text) (::rp::Source{context, text})

namespace rp {

// A text of the program as written, and the context its translation is found under.
struct Source {
    const char *context;
    const char *text;
};

} // namespace rp

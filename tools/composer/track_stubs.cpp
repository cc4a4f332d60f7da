/*
 * Gives each listed track a body that returns compose_ephemere's module with that track's own
 * title. The named tracks all share the same music and differ only in title.
 */
#include "tracks.h"
namespace composer {
Module compose_bones_and_skulls(const std::string& t) { return compose_ephemere(t); }
Module compose_ambivalencia(const std::string& t) { return compose_ephemere(t); }
Module compose_clear_mind(const std::string& t) { return compose_ephemere(t); }
Module compose_jazz_fusion_mood(const std::string& t) { return compose_ephemere(t); }
Module compose_groove(const std::string& t) { return compose_ephemere(t); }
Module compose_july(const std::string& t) { return compose_ephemere(t); }
Module compose_latin_funk_jazz(const std::string& t) { return compose_ephemere(t); }
Module compose_return_in_space(const std::string& t) { return compose_ephemere(t); }
Module compose_humm(const std::string& t) { return compose_ephemere(t); }
}

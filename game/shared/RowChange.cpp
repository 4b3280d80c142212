/*
 * Holds the one signal row changes are emitted on, created on first use.
 */
#include "game/shared/RowChange.h"

platform::Signal<const RowChange&>& RowChanges::changed() {
    static platform::Signal<const RowChange&> signal("RowChanges::changed");
    return signal;
}

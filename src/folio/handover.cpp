/*
 * Keeps one shared set of values, built on first use; a reset overwrites it in place, so
 * references already taken stay valid.
 */
#include "handover.h"

namespace hotel::folio {

PostingValues& postingValues()
{
    static PostingValues v;
    return v;
}

void resetPostingValues() { postingValues() = PostingValues(); }

}  // namespace hotel::folio

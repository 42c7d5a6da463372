/*
 * Hands a walk's last client over to the program; the record is moved, so `walked.record` is spent
 * afterwards.
 */
#include "reports/register_walk.h"

#include <utility>

namespace pawlodge {

void MakeWalkedClientCurrent(Program& program, WalkedClient& walked) {
    if (walked.position == 0) {
        return;
    }
    program.clientRecord = std::move(walked.record);
    program.currentStem = walked.stem;
    program.currentIndexPosition = walked.position;
}

}  // namespace pawlodge

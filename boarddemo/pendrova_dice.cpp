#include "boarddemo/pendrova.h"
#include "platform/services.h"

namespace {

// A die's value from the program's one generator: 1 to 6, each equally likely.
int throwDie() { return static_cast<int>(static_cast<double>(services().rnd()) * 6.0 + 1.0); }

}  // namespace

// Throws both dice and shows one face of each; the third double sends the player to jail. The
// count of doubles runs for as long as the window stays loaded, so the message comes once: only
// the double that brings the count to 3 shows it, never a roll that is no double.
void Pendrova::Roll_Click() {
    hideDice();
    const int die1 = throwDie();
    const int die2 = throwDie();
    die1Face(die1)->show();
    die2Face(die2)->show();
    if (die1 != die2) return;
    ++doublescount;
    if (doublescount == 3) services().msgBox(QStringLiteral("3 doubles- go to jail"));
}

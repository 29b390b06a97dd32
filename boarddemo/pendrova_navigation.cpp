#include "boarddemo/frmguess.h"
#include "boarddemo/pendrova.h"
#include "platform/services.h"
#include "platform/timetext.h"
#include "table/frmabout.h"
#include "table/frmmain.h"

// The table window the demo shows and hides is always the class's default instance, never the
// one the start-up keeps: the first use creates a second table, loaded with its defaults.

void Pendrova::Form_Load() {
    Timer1->start(1000);
    // The program's one generator, the same that deals the table's cards.
    services().randomize();
    hideDice();
}

void Pendrova::hideDice() {
    for (PictureBox* face : die1Faces_) face->hide();
    for (PictureBox* face : die2Faces_) face->hide();
}

// "Quit to Quorvane": back to the card table, with the About dialog and the guessing-game window
// out of sight (each is created and loaded hidden if it does not exist yet).
void Pendrova::Exit_Click() {
    hideForm();
    DefaultInstance<frmMain>::get().showForm();
    DefaultInstance<frmAbout>::get().hideForm();
    DefaultInstance<frmguess>::get().hideForm();
}

void Pendrova::mnuquorv_Click() {
    DefaultInstance<frmMain>::get().showForm();
    hideForm();
}

void Pendrova::mnuguess_Click() {
    DefaultInstance<frmguess>::get().showForm();
    hideForm();
    DefaultInstance<frmMain>::get().hideForm();
}

// The one About dialog, modeless; the demo stays shown.
void Pendrova::mnuAbout_Click() { showAboutDialog(this); }

// Ends the program at once, without a question.
void Pendrova::mnuExit_Click() { services().endProgram(); }

void Pendrova::mnuClock_Click() {
    if (!mnuClock->checked()) {
        timelable->show();
        mnuClock->setChecked(true);
        Clock->show();
    } else {
        timelable->hide();
        mnuClock->setChecked(false);
        Clock->hide();
    }
}

// Every tick, clock shown or not, so switching the clock on shows the last tick's time at once.
void Pendrova::Timer1_Timer() { Clock->setText(timeOfDayText(services().now().time())); }

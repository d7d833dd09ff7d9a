#include "market/crime_story.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "market/crimes.h"
#include "market/market.h"

TForm14 *Form14 = nullptr;

TForm14::TForm14(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetBorderless();
    SetNoBorderIcons();
    // Wide and tall enough for the longest outcome under the four lines, none of it cut off.
    SetFixedClientSize(392, 114);
    SetTextColour(Label1, Colours::DarkShadow3D);
    CentreOnDesktop();

    Timer1 = MakeTimer(this, 1200, &TForm14::Timer1Timer, false);
}

void TForm14::FormActivate() {
    // The story starts on the second line.
    Label1->setText(QStringLiteral("\n"));
    CrimeStep = 0;
    lines_ = StoryLines(Game.GangSize);
    fineText_ = FineText(Form11->CrimeSum);
    escapeText_ = EscapeText();
    SetTimerEnabled(Timer1, true);
}

void TForm14::Timer1Timer() {
    CrimeStep = SatAdd(CrimeStep, 1);
    // A draw every tick; only the fifth one decides.
    const int r = Random(4);

    if (CrimeStep >= 1 && CrimeStep <= 4) {
        Label1->setText(Label1->text() + lines_.value(CrimeStep - 1) + QStringLiteral("\n"));
    } else if (CrimeStep == 5) {
        const qint32 sum = Form11->CrimeSum;
        if (!Form11->CrimeReady) {
            // A gang not up to the job is always caught.
            Label1->setText(Label1->text() + fineText_);
            Game.Money = SatSub(Game.Money, sum);
        } else if (r == 0 || r == 3) {
            Form11->messagesh();
            Form11->ran();
            Label1->setText(Label1->text() + Form11->SuccessText);
            Game.Money = SatAdd(Game.Money, sum);
            Game.Rating = SatAdd(Game.Rating, Form11->CrimeRating);
            Hub().ShowMoney();
            Game.Mood = SatAdd(Game.Mood, 1);
        } else if (r == 1) {
            Label1->setText(Label1->text() + escapeText_);
        } else {
            Label1->setText(Label1->text() + fineText_);
            Game.Money = SatSub(Game.Money, sum);
            Hub().ShowMoney();
            Game.Mood = SatSub(Game.Mood, 1);
        }
    } else if (CrimeStep == 6) {
        Close();
    }
}

// The run ends with the window.
void TForm14::FormClose() {
    SetTimerEnabled(Timer1, false);
}

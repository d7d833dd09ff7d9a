/*
 * Runs the main window and the game's clock: a timeout of Timer1 is one game day, which moves the
 * date, may bring a street event, settles pay, mood and interest, and tests for victory. The state
 * lives in the shared Game, and the Show methods put it into the labels, so a change to Game is
 * seen only after the matching call. Buttons and menu items open the other windows. Ticks can
 * arrive while a message is open, so handlers stop the clock or set their flags before opening
 * one. Saving and loading pass through a SaveRecord, which also carries the clock's interval and
 * the job words kept here.
 */
#include "app/main_window.h"

#include "app/game_icon.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/save_file.h"
#include "core/ship_catalogue.h"
#include "core/timers.h"
#include "core/words.h"
#include "desktop/clickable.h"
#include "desktop/form.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "entertainment/entertainment_hall.h"
#include "market/market.h"
#include "menu/about.h"
#include "menu/code_window.h"
#include "menu/confirmation.h"
#include "menu/help.h"
#include "menu/name_dialog.h"
#include "menu/options.h"
#include "menu/victory.h"
#include "moneylender/moneylender.h"
#include "sea/sea_voyage.h"
#include "shipyard/shipyard.h"
#include "town/job_office.h"
#include "town/shop.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>

#include <QSaveFile>
#include <QScreen>

// Null until CreateForms has made the window, and null again once DestroyForms has deleted it;
// inside the constructor it is not set yet.
TForm1 *Form1 = nullptr;

namespace {
// What a chance event says and what it adds to money, mood and rating; losses are negative
// numbers.
struct StreetEvent {
    // The source text, only marked for translation. The table is built before the language is
    // chosen, so tr() is applied when the message is shown.
    const char *message;
    qint32 money;
    qint32 mood;
    qint32 rating;
};

// Drawn as 1, 2 and 3 out of 0..149; each happens at most once a run.
const StreetEvent streetEvents[3] = {
    {QT_TRANSLATE_NOOP("TForm1",
                       "Вы на шли на базаре чей-то кошелёк, в нём оказалось 150 пиастров!"),
     150, 2, 1},
    {QT_TRANSLATE_NOOP("TForm1", "Выйдя на улицу вы вляпались в собачье дерьмо...\nВы потратили на "
                                 "чистку ботинков 2 пиастра!"),
     -2, -4, 0},
    {QT_TRANSLATE_NOOP("TForm1", "Подскользнулся, упал, очнулся... а 20 пиастров куда-то улетели"),
     -20, -5, 0},
};

QString SaveFilter() {
    return TForm1::tr("Файлы игры \"Тритония\" (*.tri)");
}
} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent) {
    setupUi(this);
    // The size is fixed, so the title bar offers minimise and close but no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    centralwidget->setFixedSize(508, 370);
    // The menu bar has not been laid out yet, so its height is taken from the size hint and added
    // to the 370 of the central area.
    setFixedSize(508, 370 + MainMenu1->sizeHint().height());
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    SetBackground(Label34, Colours::Red);
    setWindowIcon(GameIcon());

    // The starting pace, 6000 ms a day; Label31, Label32 and Label33 choose 6000, 3000 or 1500.
    // ShowSpeed recognises just these three values.
    Timer1 = MakeTimer(this, 6000, &TForm1::Timer1Timer, false, Qt::PreciseTimer);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(hr1, &QAction::triggered, this, &TForm1::hr1Click);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(N8, &QAction::triggered, this, &TForm1::N8Click);
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);
    ConnectClick(Label34, this, &TForm1::Label34Click);

    ConnectClick(Label31, this, &TForm1::Label31Click);
    ConnectClick(Label32, this, &TForm1::Label32Click);
    ConnectClick(Label33, this, &TForm1::Label33Click);

    // Registered last, when the labels and Timer1 exist, and withdrawn in the destructor so that
    // the pointer does not outlive the window.
    SetHub(this);
}

TForm1::~TForm1() {
    SetHub(nullptr);
}

// Starts a new game: the name dialog comes first, then the opening values are set and shown. It is
// called from main once the event loop runs, because the dialog needs the other windows to exist.
void TForm1::FormActivate() {
    Game.VictoryShown = false;
    Form22->ShowModal();
    Randomize();

    Game.Day = 1;
    Game.Month = 1;
    Game.Year = 1645;
    ShowDate();

    Game.Money = SatAdd(Game.Money, Game.Salary);
    Game.StatusId = 0;
    Game.JobId = 0;
    ShowJob();
    Game.Rating = 0;
    ShowRating();
    Game.Mood = 15;
    Label23->setText(MoodWord(Game.Mood));
    Label24->setText(NoShipWord());
    for (QLabel *label : {Label25, Label26, Label27})
        label->setText(NoneWord());
    ShowMoney();
    ShowAccounts();
    Game.JobTaken.fill(false);
    Game.StreetEventDone.fill(false);
    // Marks the 6000 ms pace that the constructor gave Timer1.
    SetTextColour(Label31, Colours::TextRed);
    ApplySeaRule();
}

// Plays one day. The order matters: the event's changes come before the day's pay and mood loss,
// Nastroi judges the mood that results, and the victory test sees the final money and whether the
// character has died.
void TForm1::Timer1Timer() {
    NowDate();

    const int r = Random(150);
    if (r >= 1 && r <= 3) {
        const int index = r - 1;
        // The date has already moved, but a repeated draw leaves out the rest of the day: no
        // salary, crew pay, mood loss or interest count.
        if (Game.StreetEventDone[index])
            return; // the day passes with nothing else happening
        const StreetEvent &event = streetEvents[index];
        // The clock stands while the message is open. The event is marked done only afterwards, so
        // a tick in between could draw the same one again.
        SetTimerEnabled(Timer1, false);
        ShowMessage(tr(event.message));
        SetTimerEnabled(Timer1, true);
        Game.Money = SatAdd(Game.Money, event.money);
        Game.Mood = SatAdd(Game.Mood, event.mood);
        Game.Rating = SatAdd(Game.Rating, event.rating);
        Game.StreetEventDone[index] = true;
    }

    ShowRating();

    Game.Money = SatAdd(Game.Money, Game.Salary);
    // Each crew member costs 3 a day: with a salary of 100 and a crew of 30, the day brings 100 -
    // 90 = 10.
    Game.Money = SatSub(Game.Money, SatMul(3, Game.Crew));
    ShowMoney();

    Game.Mood = SatSub(Game.Mood, 1);
    // A high mood fades twice as fast: 36 becomes 34, while 31 becomes 30 and loses no more.
    if (Game.Mood > 30)
        Game.Mood = SatSub(Game.Mood, 1);
    Nastroi();

    // Weekly interest, cut toward zero.
    Game.DebtDays = SatAdd(Game.DebtDays, 1);
    // Interest falls on the seventh counted day. A debt of 105 grows by 105 / 10 = 10 to 115; a
    // debt below 10 grows by nothing.
    if (Game.DebtDays >= 7) {
        Game.Debt = SatAdd(Game.Debt, Game.Debt / 10);
        Game.DebtDays = 0;
    }
    Game.DepositDays = SatAdd(Game.DepositDays, 1);
    if (Game.DepositDays >= 7) {
        // The deposit has its own day count and half the rate: 105 earns 105 / 20 = 5.
        Game.Deposit = SatAdd(Game.Deposit, Game.Deposit / 20);
        Game.DepositDays = 0;
    }
    ShowAccounts();

    ApplySeaRule();

    // Victory test. A character who died this day has no victory to see.
    if (Game.ShipType == 17 && Game.GangSize == 7 && Game.Money >= 100000 && !Game.VictoryShown &&
        !dead_) {
        // Set before the window opens, so that a tick arriving while it is open does not open it a
        // second time.
        Game.VictoryShown = true;
        Form24->ShowModal();
    }
}

// Every month has 30 days: 30/12/1645 is followed by 1/01/1646. The month is checked after the
// day, so that one step can carry through to the year.
void TForm1::NowDate() {
    Game.Day = SatAdd(Game.Day, 1);
    if (Game.Day > 30) {
        Game.Day = 1;
        Game.Month = SatAdd(Game.Month, 1);
    }
    if (Game.Month > 12) {
        Game.Month = 1;
        Game.Year = SatAdd(Game.Year, 1);
    }
    ShowDate();
}

void TForm1::ShowDate() {
    Label15->setText(QString::number(Game.Day));
    // The month is padded to two digits and the day is not: 7 March reads 7/03/1645 across the
    // three labels.
    Label16->setText((Game.Month < 10 ? QStringLiteral("/0") : QStringLiteral("/")) +
                     QString::number(Game.Month));
    Label17->setText(QStringLiteral("/") + QString::number(Game.Year));
    // The month and year follow the day closely, as one date.
    Label16->resize(Label16->sizeHint().width(), Label16->height());
    Label17->move(Label16->x() + Label16->width(), Label17->y());
}

// Judges the mood after a change: warns at 4, ends the game at 0 or below, and otherwise shows the
// word and caps the value at 30. Once dead_ is set it does nothing.
void TForm1::Nastroi() {
    if (dead_)
        return;
    // Losing 1 a day, a mood of 4 goes through 3, 2 and 1 to 0, which is the four days of the
    // message.
    if (Game.Mood == 4)
        ShowMessage(tr("Вы совсем упали духом. Врач сказал, что вам осталось жить 4 дня..."));
    // A tick that ran while the warning was open may have changed the mood, or ended the game.
    if (dead_)
        return;
    if (Game.Mood <= 0) {
        // Set before the message and EndProgram, since control comes back from both: a nested call
        // then leaves at once, and Timer1Timer skips the victory.
        dead_ = true;
        Label23->setText(tr("Умер..."));
        SetTimerEnabled(Timer1, false);
        ShowMessage(tr("Что-то настроения нет, умереть что-ли?!"));
        EndProgram(0);
        return;
    }
    if (Game.Mood <= 30)
        Label23->setText(MoodWord(Game.Mood));
    // The ceiling: a mood of 36 reaches this point as 34 after the day's loss and is kept as 30.
    if (Game.Mood > 30)
        Game.Mood = 30;
}

// Doors of the town and menu items.
void TForm1::Button1Click() {
    Form2->ShowModal();
}
void TForm1::Button2Click() {
    Form3->ShowModal();
}
void TForm1::Button3Click() {
    Form4->ShowModal();
}
void TForm1::Button4Click() {
    Form5->ShowModal();
}
void TForm1::Button5Click() {
    Form6->ShowModal();
}
void TForm1::Button6Click() {
    Form11->ShowModal();
}
void TForm1::Button7Click() {
    Form19->ShowModal();
}

void TForm1::N2Click() {
    // The new game and exit items share Form26, so the question has to be stored before the window
    // opens.
    Game.ConfirmQuestion = NewGameQuestion();
    Form26->ShowModal();
}

void TForm1::N3Click() {
    const QString path = SaveFileDialog(tr("Сохранить игру"), SaveFilter());
    // An empty path means that no file was chosen; the name kept from an earlier save or load
    // stays.
    if (path.isEmpty())
        return;
    Game.SaveFileName = path;
    Save();
}

void TForm1::N4Click() {
    const QString path = OpenFileDialog(tr("Загрузить игру"), SaveFilter());
    if (path.isEmpty())
        return;
    Game.SaveFileName = path;
    Load();
}

void TForm1::hr1Click() {
    Game.ConfirmQuestion = ExitQuestion();
    Form26->ShowModal();
}

void TForm1::N7Click() {
    Form25->ShowModal();
}
void TForm1::N8Click() {
    Form21->ShowModal();
}
void TForm1::N9Click() {
    Form18->ShowModal();
}
void TForm1::Label34Click() {
    Form23->ShowModal();
}

void TForm1::Save() {
    // A reference, so the leading blanks are removed from the name kept in Game as well.
    QString &name = Game.SaveFileName;
    while (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    // A name of blanks alone is no name either.
    if (name.isEmpty()) {
        ShowMessage(tr("Задайте имя сохраняемому файлу"));
        return;
    }

    SaveRecord record = RecordFromGame(Game);
    // The interval and the two job words are not in Game; the window adds them, and Load hands
    // them back to the timer and ShowJobWords.
    record.ClockInterval = Timer1->interval();
    record.JobWord = jobWord_;
    record.StatusWord = statusWord_;

    // Written beside the old file and put in its place only when whole.
    QSaveFile file(WithSaveExtension(name));
    if (!file.open(QIODevice::WriteOnly)) {
        ShowMessage(tr("Файл сохранить не удалось"));
        return;
    }
    const QByteArray bytes = EncodeSave(record);
    // Flushed here: a full disk found only while committing would pass unnoticed.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Drops the partly written data and leaves an earlier save under that name untouched.
        file.cancelWriting();
        ShowMessage(tr("Файл сохранить не удалось"));
        return;
    }
    // KeepSavedGames runs only after the commit has put the new file in place; both must succeed
    // before the save is reported as done.
    if (!file.commit() || !KeepSavedGames(file.fileName())) {
        ShowMessage(tr("Файл сохранить не удалось"));
        return;
    }
    ShowMessage(tr("Файл успешно сохранён"));
}

// Reads and decodes the file into a record first; each failure returns before Game, the clock or a
// label has changed.
void TForm1::Load() {
    QFile file(Game.SaveFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(tr("Файл открыть не удалось"));
        return;
    }
    // A save has 32 lines; whatever follows them is never read, and a file that is no save
    // at all (a device, a film) is not swallowed whole.
    const qint64 readLimit = 16 * 1024 * 1024;
    QByteArray bytes;
    // Each read may take only what is left of the limit. The size check also keeps that number
    // above 0, which readLine would take as no limit at all.
    for (int line = 0; line < 32 && !file.atEnd() && bytes.size() < readLimit; ++line)
        bytes += file.readLine(readLimit - bytes.size());
    // A failed read looks like a short file inside the loop, so the error is asked for separately.
    if (file.error() != QFileDevice::NoError) {
        ShowMessage(tr("Файл открыть не удалось"));
        return;
    }
    file.close();

    // The whole file is checked before the game takes anything from it.
    QString badInteger;
    const std::optional<SaveRecord> record = DecodeSave(bytes, &badInteger);
    if (!record) {
        ShowMessage(ConversionErrorText(badInteger));
        return;
    }

    // Game is filled before the labels, because ShowPlayerName and the ship lines below read from
    // it.
    PutRecordIntoGame(*record, Game);
    // An interval of 0 or less leaves the clock standing until a speed is chosen.
    SetTimerInterval(Timer1, record->ClockInterval);
    ShowSpeed();
    ShowJobWords(record->JobWord, record->StatusWord);
    ShowPlayerName();
    ShowMessage(tr("Файл успешно загружен"));

    // A type the catalogue does not know leaves the word as it was.
    if (Game.ShipType == 0 || IsOrdinaryShip(Game.ShipType) || IsUniqueShip(Game.ShipType))
        Label24->setText(ShipWord(Game.ShipType));
    if (Game.ShipType < FirstUniqueShip) {
        SetStrikeOut(Label8, false);
        // Zero sails, hull or crew is shown as a word, not as a number.
        Label25->setText(Game.Sails == 0 ? NoneWord() : Percent(Game.Sails));
        Label9->setText(tr("Судно: "));
    } else {
        // Unique ships have a hull only.
        SetStrikeOut(Label8, true);
        Label25->setText(QString());
        Label9->setText(tr("Корпус: "));
    }
    Label26->setText(Game.Hull == 0 ? NoneWord() : Percent(Game.Hull));
    Label27->setText(Game.Crew == 0 ? NoneWord() : ShownNumber(Game.Crew));
}

void TForm1::Label31Click() {
    SetSpeed(6000);
}
void TForm1::Label32Click() {
    SetSpeed(3000);
}
void TForm1::Label33Click() {
    SetSpeed(1500);
}

void TForm1::SetSpeed(int interval) {
    SetTimerInterval(Timer1, interval);
    ShowSpeed();
}

// Works from the timer's own interval, so a clicked speed and a loaded one are marked the same
// way. With another interval, such as 2000, the colours stay as they are.
void TForm1::ShowSpeed() {
    QLabel *chosen = nullptr;
    switch (Timer1->interval()) {
    case 6000:
        chosen = Label31;
        break;
    case 3000:
        chosen = Label32;
        break;
    case 1500:
        chosen = Label33;
        break;
    default:
        return;
    }
    for (QLabel *label : {Label31, Label32, Label33})
        SetTextColour(label, label == chosen ? Colours::TextRed : Colours::WindowText);
}

// Going to sea takes a ship and at least 30 crew: 29 keep the button disabled.
void TForm1::ApplySeaRule() {
    Button7->setEnabled(Game.ShipType > 0 && Game.Crew >= 30);
}

// Money stands on two labels. ShowAccounts writes the second one too, beside the debt and the
// deposit.
void TForm1::ShowMoney() {
    Label21->setText(Piastres(Game.Money));
    Label28->setText(Piastres(Game.Money));
}

void TForm1::ShowAccounts() {
    Label28->setText(Piastres(Game.Money));
    Label29->setText(Piastres(Game.Debt));
    Label30->setText(Piastres(Game.Deposit));
}

void TForm1::ShowRating() {
    Label22->setText(ShownNumber(Game.Rating));
}

void TForm1::ShowJob() {
    ShowJobWords(JobWord(Game.JobId), StatusWord(Game.StatusId));
}

// The panel shows the words in the language being played; a saved game keeps them as they
// are, whatever a loaded file had in them.
void TForm1::ShowJobWords(const QString &job, const QString &status) {
    // The words are kept untranslated for Save; only the labels get the shown form.
    jobWord_ = job;
    statusWord_ = status;
    Label20->setText(ShownWord("Words", job));
    Label19->setText(ShownWord("Words", status));
}

// The caller chooses the hull caption. A unique ship has its sails caption struck out and the
// value left blank; the crew label is not touched.
void TForm1::ShowShip(const QString &hullCaption) {
    const bool unique = IsUniqueShip(Game.ShipType);
    Label24->setText(ShipWord(Game.ShipType));
    Label9->setText(hullCaption);
    SetStrikeOut(Label8, unique);
    Label25->setText(unique ? QString() : Percent(Game.Sails));
    Label26->setText(Percent(Game.Hull));
}

// Clears the crew label along with the ship's own. Only the display changes, not Game.
void TForm1::ShowNoShip() {
    for (QLabel *label : {Label24, Label25, Label26, Label27})
        label->setText(NoneWord());
    SetStrikeOut(Label8, false);
}

void TForm1::ShowSails() {
    Label25->setText(Percent(Game.Sails));
}

void TForm1::ShowHull() {
    Label26->setText(Percent(Game.Hull));
}

void TForm1::ShowCrew() {
    Label27->setText(ShownNumber(Game.Crew));
}

void TForm1::ShowNoCrew() {
    Label27->setText(NoneWord());
}

// Holds only until ApplySeaRule next runs, at the latest at the end of the next day played in
// full.
void TForm1::SetSeaOpen(bool open) {
    Button7->setEnabled(open);
}

void TForm1::ShowPlayerName() {
    Label18->setText(ShownWord("Names", Game.PlayerName));
}

void TForm1::SetClockRunning(bool running) {
    SetTimerEnabled(Timer1, running);
}

int TForm1::ClockInterval() const {
    return Timer1->interval();
}

// Goes through closeEvent, so this ends the game and does not merely hide the window.
void TForm1::CloseMainWindow() {
    close();
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    // A key that pressed the focused button is used up here; other keys get Qt's usual handling.
    if (PressFocusedButton(this, event))
        return;
    QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event) {
    // Closing the main window ends the game at once, without a question.
    event->accept();
    EndProgram(0);
}

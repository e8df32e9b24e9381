/*
 * Gives the sector forms their common message boxes, window handling, check displays and
 * pre-styled widgets. The functions keep no state of their own; they work on the widgets passed in
 * and get the main widget, the MDI area and the log through global functions. For a fault's
 * checks, the flags returned by zeige_sektor_pruefliste and the LED's colour together decide in
 * ist_sektor_pruefknopf_aus, so the LED must be coloured before that call.
 */
#include "sektor/sektor_formularhilfen.h"

#include "evaluations/cgbrowser.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPixmap>
#include <QTextDocument>
#include <QPushButton>

QString gib_sektor_zeittext(const CZeitVDN& zeit)
{
    // A year outside 1 to 3000 counts as no time and gives an empty text, as does a date that Qt
    // finds invalid.
    if (zeit.gib_jahr() <= 0 || zeit.gib_jahr() > 3000)
        return QString();
    const QDateTime dt = zeit.gib_qdatetime();
    return dt.isValid() ? dt.toString(Qt::SystemLocaleDate) : QString();
}

void melde_sektor_formularfehler(const QString& text, bool protokoll)
{
    // Logging comes first, because the message box below blocks until the user closes it.
    if (protokoll) {
        CQCat::gib_instanz()->error(CQString(text));
        zeige_protokollfenster();
    }
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

void zeige_sektor_ok_box(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(QCoreApplication::translate("QObject", "&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

bool frage_sektor_ja(const QString& text, bool nein_vorgabe)
{
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ja = box.addButton(QCoreApplication::translate("QObject", "Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QCoreApplication::translate("QObject", "Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein_vorgabe ? nein : ja);
    // Escape and closing the box count as Nein whatever the default is, so true means that Ja was
    // chosen.
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

bool frage_sektor_trotzdem_schliessen()
{
    // Nein is the default here, so pressing Enter by habit does not discard the input.
    return frage_sektor_ja(QCoreApplication::translate("QObject",
                                                       "Die Eingaben konnten nicht gesichert werden.\nFormular trotzdem "
                                                       "schließen? Die nicht gesicherten Eingaben gehen dabei verloren."),
                           true);
}

QString gib_sektor_sperrtext(const QString& anfang, const QString& anwender)
{
    // arg() applies only to the literal, so a "%1" inside anfang stays as it is.
    return anfang + QStringLiteral("'%1' !").arg(anwender);
}

void zeige_sektor_pruefbericht(const QString& text, const QString& titel)
{
    if (text.isEmpty())
        return;
    // Only the report text goes through ersetze_html_zeichen; the heading is added outside that
    // call, so its tags keep working.
    const CQString seite = CQString(QStringLiteral("<center><h1>") + QCoreApplication::translate("QObject", "Prüfbericht") +
                                    QStringLiteral("</h1></center>")) +
                           CQHtml::ersetze_html_zeichen(CQString(text));
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), CQString(QCoreApplication::translate("QObject", "Report")));
    // The window deletes itself when closed, which is why no pointer to it is kept.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->schreibe_ausgabedatei(seite, CQString("pruefbericht"));
    fenster->setWindowTitle(titel);
    fenster->show();
}

// Wraps the form in a new frame in both cases. With neu, frame and form are shown and positioned;
// otherwise only the form is shown here, and the last call receives the flag !neu. The caller gets
// the frame for a later schliesse_sektor_unterfenster.
CQMdiSubWindow* zeige_sektor_formular_im_fenster(QWidget* formular, bool neu)
{
    auto* unterfenster = new CQMdiSubWindow(1, formular);
    setze_wartecursor(false);
    QMdiArea* bereich = gib_mdi_bereich();
    const bool tabs = bereich && bereich->viewMode() == QMdiArea::TabbedView;
    // Read before anything is shown, so that the new window cannot influence the answer.
    const bool maximiert = ist_mdi_fenster_maximiert();
    if (neu) {
        maximiert ? unterfenster->showMaximized() : unterfenster->show();
        maximiert ? formular->showMaximized() : formular->show();
        positioniere_fenster(formular);
    } else {
        maximiert ? formular->showMaximized() : formular->show();
    }
    // Only a free-floating frame shrinks to its minimum hint; in tabs or maximised the area
    // determines the size.
    if (!tabs && !maximiert)
        unterfenster->resize(unterfenster->minimumSizeHint());
    positioniere_fenster(formular, !neu);
    return unterfenster;
}

void schliesse_sektor_unterfenster(CQMdiSubWindow*& unterfenster)
{
    if (!unterfenster)
        return;
    // The caller's pointer is cleared before close(), so code that runs during closing and calls
    // this function again finds null and returns. The area is fetched beforehand for
    // removeSubWindow.
    CQMdiSubWindow* rahmen = unterfenster;
    unterfenster = nullptr;
    QMdiArea* bereich = rahmen->mdiArea();
    rahmen->close();
    if (bereich)
        bereich->removeSubWindow(rahmen);
}

// Fills the box with failed checks first, then passed ones, and skips check 0. The returned flags
// follow the map's key order instead: {0: true, 1: true, 2: false, 3: true} gives the entries 2,
// 1, 3 but the flags true, false, true. They must not be matched to box rows by index.
std::vector<bool> zeige_sektor_pruefliste(QWidget* formular, CComboBox* box, const QLabel* textlabel,
                                          const std::map<int, bool>& ergebnisse,
                                          const std::function<QString(int)>& name)
{
    // Works on a copy, so a change to the map during the callbacks does not disturb the loops.
    const std::map<int, bool> kopie = ergebnisse;
    std::vector<bool> gelistet;
    box->clear();
    box->show();
    // A temporary LED that is only drawn, once per entry, to get its picture as an icon.
    auto* dummy = new CLed(formular, CQString("dummyLed"));
    dummy->setObjectName(QStringLiteral("dummyLed"));
    // A label limited to 20 pixels gives icons of 15; qMax keeps the side at 1 or more for very
    // small limits.
    const int seite = qMax(1, textlabel->maximumHeight() - 5);
    dummy->setMaximumSize(seite, seite);
    dummy->resize(seite, seite);
    dummy->setze_dunkelfaktor(300);
    dummy->show();
    auto eintragen = [&](int pruefung, bool ok) {
        dummy->setze_ok_farbe(ok);
        const QPixmap bild = dummy->grab(QRect(QPoint(0, 0), dummy->size()));
        box->addItem(QIcon(bild), name(pruefung), -1);
    };
    for (const auto& [pruefung, ok] : kopie) {
        if (pruefung == 0)
            continue;
        gelistet.push_back(ok);
        if (!ok)
            eintragen(pruefung, false);
    }
    if (!gelistet.empty())
        for (const auto& [pruefung, ok] : kopie)
            if (pruefung != 0 && ok)
                eintragen(pruefung, true);
    delete dummy;
    // Without any check besides 0 there is nothing to choose, so the box disappears.
    if (gelistet.empty())
        box->hide();
    return gelistet;
}

QLabel* erzeuge_sektor_label(QWidget* eltern, const char* name, bool fett)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
    }
    label->setWordWrap(false);
    return label;
}

QFrame* erzeuge_sektor_linie(QWidget* eltern, const char* name, bool senkrecht)
{
    auto* linie = new QFrame(eltern);
    linie->setObjectName(QString::fromLatin1(name));
    linie->setFrameShape(senkrecht ? QFrame::VLine : QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

QLabel* erzeuge_sektor_wertlabel(QWidget* eltern, const char* name)
{
    QLabel* label = erzeuge_sektor_label(eltern, name, false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* erzeuge_sektor_fettlabel(QWidget* eltern, const char* name)
{
    QLabel* label = erzeuge_sektor_label(eltern, name, true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* erzeuge_sektor_berichtsknopf(QWidget* eltern, const char* name, int breite)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    // Starts disabled; the form enables it when there is something to show.
    k->setEnabled(false);
    k->setMinimumSize(breite, 20);
    k->setFocusPolicy(Qt::StrongFocus);
    return k;
}

QCheckBox* erzeuge_sektor_fettbox(QWidget* eltern, const char* name)
{
    auto* box = new QCheckBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    QFont fett = box->font();
    fett.setBold(true);
    box->setFont(fett);
    box->setMinimumHeight(20);
    return box;
}

void zeige_sektor_netzpruefstatus(CLed* led, QPushButton* knopf, int status)
{
    // Lit unless case 0 switches it off again. An unknown status leaves colour and button as they
    // were.
    led->setze_zustand(CLed::On);
    switch (status) {
    case 0:
        led->setze_farbe(Qt::red);
        led->setze_zustand(CLed::Off);
        knopf->setEnabled(true);
        break;
    case 1:
        led->setze_farbe(Qt::green);
        knopf->setEnabled(false);
        break;
    case 2:
        led->setze_farbe(Qt::red);
        knopf->setEnabled(true);
        break;
    default:
        break;
    }
}

QString gib_sektor_pruefart_text(int art)
{
    // The macro only marks the texts for translation; translate() looks them up at each call. The
    // position is the value of art, so a new entry also needs a higher bound below.
    const char* texte[] = {QT_TRANSLATE_NOOP("Pruefart", "Pflicht"), QT_TRANSLATE_NOOP("Pruefart", "Meldung"),
                           QT_TRANSLATE_NOOP("Pruefart", "EVU"), QT_TRANSLATE_NOOP("Pruefart", "Statistik")};
    if (art < 0 || art > 3)
        return QCoreApplication::translate("Pruefart", "?pn?");
    return QCoreApplication::translate("Pruefart", texte[art]);
}

void zeige_sektor_stoerungspruefled(CLed* led, int status, bool abgeschlossen, const std::map<int, bool>& ergebnisse)
{
    switch (status) {
    case 0:
        led->hide();
        break;
    case 1:
        led->show();
        led->setze_farbe(abgeschlossen ? Qt::green : Qt::yellow);
        break;
    case 2:
        led->show();
        led->setze_farbe(Qt::red);
        break;
    // Any other status is judged by check 0, and a missing result counts as failed. Unlike cases 1
    // and 2, this leaves the LED's visibility alone.
    default: {
        const auto pflicht = ergebnisse.find(0);
        const bool bestanden = pflicht != ergebnisse.end() && pflicht->second;
        led->setze_ok_farbe(bestanden);
        // Passed but not yet completed shows yellow, as in case 1.
        if (!abgeschlossen && bestanden)
            led->setze_farbe(Qt::yellow);
        break;
    }
    }
}

bool ist_sektor_pruefknopf_aus(bool mit_netz, const CLed* led, const std::vector<bool>& gelistet)
{
    // An empty list counts as all passed. True means the button is to be off: one failed check, a
    // red LED or no network each keeps it on.
    bool alle = true;
    for (bool ok : gelistet)
        alle = alle && ok;
    return mit_netz && led->gib_farbe() != QColor(Qt::red) && alle;
}

void melde_sektor_sperrfehler(const QString& fehler, const QString& text)
{
    CQCat::gib_instanz()->error(CQString(fehler));
    CQCat::gib_instanz()->error(CQString(text));
    zeige_protokollfenster();
    // Passes false because the text is already in the log and would otherwise be entered twice.
    melde_sektor_formularfehler(text, false);
}

void melde_sektor_schreibfehler(QWidget* formular, const QString& fehler, const QString& text)
{
    CQCat::gib_instanz()->error(CQString(fehler));
    // The prefix goes only into the log; the user sees the plain text.
    CQCat::gib_instanz()->error(CQString(QStringLiteral("SlotAutoSave::") + text));
    zeige_protokollfenster();
    CQMessageBox::critical(formular, gib_programmname(), text, QMessageBox::Ok);
}

void passe_sektor_labels_an_schrift(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // Wrapping is switched off for measuring, since the hint of a wrapping label does not give
        // the full line width, and is then restored.
        const bool umbruch = label->wordWrap();
        label->setWordWrap(false);
        QSize braucht = label->sizeHint();
        label->setWordWrap(umbruch);
        // Only plain text is measured line by line, as tags would count as characters. Three lines
        // in a font 16 pixels high need at least 48.
        if (!Qt::mightBeRichText(label->text())) {
            const QStringList zeilen = label->text().split(QLatin1Char('\n'));
            braucht.setHeight(qMax(braucht.height(), zeilen.size() * label->fontMetrics().height()));
            // Trailing blanks count as drawn.
            int breite = 0;
            for (const QString& zeile : zeilen)
                breite = qMax(breite, label->fontMetrics().horizontalAdvance(zeile));
            braucht.setWidth(qMax(braucht.width(), breite + 2 * (label->margin() + label->frameWidth())));
        }
        // Sizes only grow. The maximum is raised too, because a label capped at 20 pixels would
        // otherwise cut off a larger font.
        label->setMinimumSize(label->minimumSize().expandedTo(braucht));
        label->setMaximumSize(label->maximumSize().expandedTo(braucht));
    }
    form->resize(form->size().expandedTo(form->minimumSizeHint()));
}

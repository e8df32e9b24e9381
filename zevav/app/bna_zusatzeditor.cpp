/*
 * Edits the additional data of a BNetzA report. The form's text slots copy each change into the
 * record fsatz and switch the write button by darf_schreiben(); schreibe_BNAZusatzDatei() then
 * writes fsatz, not the widgets. The constructor loads the file named in the settings, and
 * setze_feste_BNADatei() may afterwards replace it with a given file, which has to happen before
 * exec(). Since the slots are connected before the first load, filling a field from a file runs
 * through them as well.
 */
#include "zevav/app/bna_zusatzeditor.h"

#include "foundation/core/fangen.h"
#include "zevav/app/einstellungen_intern.h"
#include "zevav/app/hauptfenster_haken.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTextEdit>

#include <algorithm>

namespace {

// Translation context of the form's texts, and the dialog's object name when it has none yet.
const char* const FORM = "BNAZusatzdaten";

QString tr_f(const char* text) { return QCoreApplication::translate(FORM, text); }

template <class T, class E>
T* neu(E* eltern, const char* name)
{
    return einstellungen_intern::neues_element<T>(eltern, name);
}

void setze_raster(QGridLayout* raster)
{
    raster->setSpacing(6);
    raster->setContentsMargins(11, 11, 11, 11);
}

QSpacerItem* waagrecht() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

QLabel* feldlabel(QWidget* eltern, const char* name)
{
    auto* l = neu<QLabel>(eltern, name);
    l->setMinimumWidth(50);
    l->setWordWrap(false);
    return l;
}

// The tooltip with "maximal" replaced by the maximum, or without the word
// when there is none.
QString mit_maximum(const QString& tooltip, const std::optional<int>& maximum)
{
    // With a maximum of 500, "Hier ist eine Angabe erforderlich ! maximal" ends in "Maximal 500
    // Zeichen" in the untranslated text. Without a maximum the word goes, and trimmed() removes
    // the blank left in front of it.
    QString t = tooltip;
    if (maximum)
        t.replace(QStringLiteral("maximal"),
                  QCoreApplication::translate("CWiBNAZusatzdaten", "Maximal %1 Zeichen").arg(*maximum));
    else
        t = t.remove(QStringLiteral("maximal")).trimmed();
    return t;
}

bool passt(const QTextEdit* feld, const std::optional<int>& maximum)
{
    // Without a maximum every length fits, and a text of exactly the maximum still fits. Line
    // breaks count as characters.
    return !maximum || feld->toPlainText().size() <= *maximum;
}

}  // namespace

void Ui_BNAZusatzdaten::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QString::fromLatin1(FORM));
    dialog->resize(692, 520);
    dialog->setMinimumSize(600, 520);
    dialog->setSizeGripEnabled(true);
    gridLayout = neu<QGridLayout>(dialog, "gridLayout");
    setze_raster(gridLayout);

    groupBox7 = neu<QGroupBox>(dialog, "groupBox7");
    gridLayout2 = neu<QGridLayout>(groupBox7, "gridLayout2");
    setze_raster(gridLayout2);
    iBNADatei = neu<QLabel>(groupBox7, "iBNADatei");
    iBNADatei->setMinimumWidth(85);
    gridLayout2->addWidget(iBNADatei, 0, 0);
    eBNADatei = neu<QLineEdit>(groupBox7, "eBNADatei");
    eBNADatei->setMaxLength(256);
    gridLayout2->addWidget(eBNADatei, 0, 1);
    filpushBNADatei = neu<QPushButton>(groupBox7, "filpushBNADatei");
    filpushBNADatei->setMaximumWidth(30);
    gridLayout2->addWidget(filpushBNADatei, 0, 2);
    gridLayout->addWidget(groupBox7, 0, 0, 1, 4);

    groupBox8 = neu<QGroupBox>(dialog, "groupBox8");
    gridLayout1 = neu<QGridLayout>(groupBox8, "gridLayout1");
    setze_raster(gridLayout1);
    iBNABetriebsnr = feldlabel(groupBox8, "iBNABetriebsnr");
    gridLayout1->addWidget(iBNABetriebsnr, 0, 0);
    eBNABetriebsnr = neu<QLineEdit>(groupBox8, "eBNABetriebsnr");
    eBNABetriebsnr->setMaxLength(256);
    gridLayout1->addWidget(eBNABetriebsnr, 0, 1);
    // Stretches beside the two number rows and keeps their fields narrow. The text fields below
    // span this column too and so use the full width.
    gridLayout1->addItem(waagrecht(), 0, 2, 2, 1);
    iBNAKontrollnr = feldlabel(groupBox8, "iBNAKontrollnr");
    gridLayout1->addWidget(iBNAKontrollnr, 1, 0);
    eBNAKontrollnr = neu<QLineEdit>(groupBox8, "eBNAKontrollnr");
    eBNAKontrollnr->setMaxLength(256);
    gridLayout1->addWidget(eBNAKontrollnr, 1, 1);
    iBNAKommentar = feldlabel(groupBox8, "iBNAKommentar");
    gridLayout1->addWidget(iBNAKommentar, 2, 0);
    eBNAKommentar = neu<QTextEdit>(groupBox8, "eBNAKommentar");
    eBNAKommentar->setAcceptRichText(false);
    gridLayout1->addWidget(eBNAKommentar, 2, 1, 1, 2);
    iBNAKommentar_2 = feldlabel(groupBox8, "iBNAKommentar_2");
    gridLayout1->addWidget(iBNAKommentar_2, 3, 0);
    eBNAZusatzkommentar = neu<QTextBrowser>(groupBox8, "eBNAZusatzkommentar");
    eBNAZusatzkommentar->setEnabled(false);
    eBNAZusatzkommentar->setMaximumHeight(55);
    gridLayout1->addWidget(eBNAZusatzkommentar, 3, 1, 1, 2);
    iBNAMassnahmen = feldlabel(groupBox8, "iBNAMassnahmen");
    gridLayout1->addWidget(iBNAMassnahmen, 4, 0);
    eBNAMassnahmen = neu<QTextEdit>(groupBox8, "eBNAMassnahmen");
    eBNAMassnahmen->setAcceptRichText(false);
    gridLayout1->addWidget(eBNAMassnahmen, 4, 1, 1, 2);
    iBNAQu = feldlabel(groupBox8, "iBNAQu");
    gridLayout1->addWidget(iBNAQu, 5, 0);
    eBNAQu = neu<QLineEdit>(groupBox8, "eBNAQu");
    eBNAQu->setMaxLength(256);
    gridLayout1->addWidget(eBNAQu, 5, 1);
    gridLayout1->addItem(waagrecht(), 5, 2);
    gridLayout->addWidget(groupBox8, 1, 0, 1, 4);

    fschreibe_BNADatei = neu<QPushButton>(dialog, "fschreibe_BNADatei");
    gridLayout->addWidget(fschreibe_BNADatei, 2, 0, 1, 2);
    gridLayout->addItem(waagrecht(), 2, 2, 1, 2);
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 2);
    buttonHelp = neu<QPushButton>(dialog, "buttonHelp");
    buttonHelp->setAutoDefault(true);
    gridLayout->addWidget(buttonHelp, 4, 0);
    gridLayout->addItem(waagrecht(), 4, 1, 1, 2);
    buttonOk = neu<QPushButton>(dialog, "buttonOk");
    buttonOk->setAutoDefault(true);
    buttonOk->setDefault(true);
    gridLayout->addWidget(buttonOk, 4, 3);

    // Must come before the height is measured, because it sets the label's text. That text has two
    // line breaks, so zeilen is 3, and the larger of the size hint and three font heights becomes
    // the minimum.
    retranslateUi(dialog);
    // The three-line label sets the height of its row.
    const int zeilen = iBNAKommentar_2->text().count(QLatin1Char('\n')) + 1;
    iBNAKommentar_2->setMinimumHeight(
        std::max(iBNAKommentar_2->sizeHint().height(), iBNAKommentar_2->fontMetrics().height() * zeilen));
}

void Ui_BNAZusatzdaten::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_f("Konfiguration BNA-Zusatzdatei"));
    groupBox7->setTitle(tr_f("Dateiauswahl BNA-Zusatz"));
    iBNADatei->setText(tr_f("Zusatzdatei"));
    filpushBNADatei->setText(tr_f("..."));
    filpushBNADatei->setToolTip(tr_f("Auswahl einer BNA-Zudatzdatei"));
    groupBox8->setTitle(tr_f("Inhalt BNA-Zusatz"));
    iBNABetriebsnr->setText(tr_f("Betriebsnummer"));
    iBNAKontrollnr->setText(tr_f("Kontrollnummer"));
    iBNAKommentar->setText(tr_f("Kommentar"));
    // The word "maximal" is a placeholder that initialisiere_maske() replaces with the real limit.
    // A later call of retranslateUi() puts the placeholder back.
    eBNAKommentar->setToolTip(tr_f("maximal"));
    iBNAKommentar_2->setText(tr_f("Kommentar\n\n(Zusatz)"));
    eBNAZusatzkommentar->setProperty(
        "text", tr_f("Der angegebenen Wert zum Feld \"durchschnittliche Versorgungsunterbrechung in Minuten je "
                     "angeschlossenem Letztverbraucher\" entspricht der DISQUAL-Nichtverfügbarkeit für einen "
                     "NS-Letztverbraucher unter Berücksichtigung von stochastischen und geplanten "
                     "Versorgungsunterbrechungen."));
    iBNAMassnahmen->setText(tr_f("Massnahmen"));
    eBNAMassnahmen->setToolTip(tr_f("Hier ist eine Angabe erforderlich ! maximal"));
    iBNAQu->setText(tr_f("Nichtverfügbarkeit"));
    fschreibe_BNADatei->setText(tr_f("Schreibe BNA-Zusatzdatei"));
    fschreibe_BNADatei->setToolTip(tr_f("Sichern der Änderungen in die BNA-Zusatzdatei"));
    buttonHelp->setText(tr_f("&Hilfe"));
    buttonHelp->setShortcut(QKeySequence(tr_f("Alt+H")));
    buttonOk->setText(tr_f("&Schliessen"));
    buttonOk->setShortcut(QKeySequence(tr_f("Alt+S")));
}

CWiBNAZusatzdaten::CWiBNAZusatzdaten(QWidget* eltern, const CQString& name) : QDialog(eltern)
{
    // An empty name is not set, so that setupUi() can give the dialog its default object name.
    if (!name.isEmpty()) setObjectName(name);
    form.setupUi(this);
    connect(form.buttonOk, &QPushButton::clicked, this, &CWiBNAZusatzdaten::SlotExit);
    connect(form.filpushBNADatei, &QPushButton::released, this, &CWiBNAZusatzdaten::BNAZusatzdatei_slot);
    connect(form.eBNADatei, &QLineEdit::textChanged, this, &CWiBNAZusatzdaten::text_BNAZusatzdatei_slot);
    // The completed name only once the typing is done.
    connect(form.eBNADatei, &QLineEdit::editingFinished, this, [this] { zeige_vollen_namen(); });
    connect(form.eBNABetriebsnr, &QLineEdit::textChanged, this, &CWiBNAZusatzdaten::text_BNABetriebsnr_slot);
    connect(form.eBNAKontrollnr, &QLineEdit::textChanged, this, &CWiBNAZusatzdaten::text_BNAKontrollnr_slot);
    connect(form.eBNAKommentar, &QTextEdit::textChanged, this, &CWiBNAZusatzdaten::text_BNAKommentar_slot);
    connect(form.eBNAMassnahmen, &QTextEdit::textChanged, this, &CWiBNAZusatzdaten::text_BNAMassnahmen_slot);
    connect(form.eBNAQu, &QLineEdit::textChanged, this, &CWiBNAZusatzdaten::text_BNAQu_slot);
    connect(form.fschreibe_BNADatei, &QPushButton::clicked, this, &CWiBNAZusatzdaten::schreibe_BNAZusatzDatei);
    connect(form.buttonHelp, &QPushButton::released, this, &CWiBNAZusatzdaten::HilfeSlot);
    // Comes after the connects, so that the loaded texts pass through the slots. Called from the
    // constructor, this virtual method runs in the version of this class, even for a derived
    // object.
    initialisiere_maske();
}

CWiBNAZusatzdaten::~CWiBNAZusatzdaten() = default;

void CWiBNAZusatzdaten::initialisiere_maske()
{
    aktu_maske_BNADatei();
    aktu_schreibknopf();
    fsatz.Zusatzkommentar = CQString(form.eBNAZusatzkommentar->toPlainText());
    form.iBNAQu->hide();
    form.eBNAQu->hide();
    // The unavailability read from the file is kept: the field is hidden,
    // and a write must not turn the file's value into 0.
    form.eBNAKommentar->setToolTip(mit_maximum(form.eBNAKommentar->toolTip(), gib_max_kommentar()));
    form.eBNAMassnahmen->setToolTip(mit_maximum(form.eBNAMassnahmen->toolTip(), gib_max_massnahmen()));
}

// Loads the file named in the settings into the record and the form. Without a name only the
// additional comment is taken over, and the fields stay as they are.
void CWiBNAZusatzdaten::aktu_maske_BNADatei()
{
    const CQString name = gib_BNADatei(false);
    const CQString zusatz(form.eBNAZusatzkommentar->toPlainText());
    fsatz.Zusatzkommentar = zusatz;
    if (name.isEmpty()) return;
    form.eBNADatei->setText(name);
    fsatz = lese_und_melde(name);
    // Reading has replaced the whole record, so the additional comment taken from the form is put
    // back.
    fsatz.Zusatzkommentar = zusatz;
    form.eBNABetriebsnr->setText(fsatz.Betriebsnummer);
    form.eBNAKontrollnr->setText(fsatz.Kontrollnummer);
    QString kommentar = fsatz.Kommentar;
    // The additional comment has its own field. It is cut out of the comment read from the file,
    // so that the editable field shows only the rest.
    if (!zusatz.isEmpty()) kommentar.remove(zusatz, Qt::CaseSensitive);
    form.eBNAKommentar->setPlainText(kommentar);
    // The slot called by setPlainText() refuses a text over the maximum. Setting the record here
    // keeps it equal to the shortened file text in that case too, while darf_schreiben() still
    // blocks the write.
    fsatz.Kommentar = CQString(kommentar);
    form.eBNAMassnahmen->setPlainText(fsatz.Massnahmen);
    form.eBNAQu->setText(QString::number(fsatz.Nichtverfuegbarkeit, 'g', 6));
}

// The constructor has already loaded the user's own file, so the record and the visible fields are
// filled again here. From now on schreibe_BNAZusatzDatei() writes to ffeste_datei and no longer
// asks the settings for a name. The control number is hidden, but stays in the record as read from
// the file.
void CWiBNAZusatzdaten::setze_feste_BNADatei(const CQString& datei, const CQString& betriebsnummer)
{
    ffest = true;
    ffeste_datei = datei;
    for (QWidget* w : std::initializer_list<QWidget*>{form.groupBox7, form.iBNAKontrollnr, form.eBNAKontrollnr,
                                                      form.iBNAKommentar_2, form.eBNAZusatzkommentar})
        w->hide();
    fsatz = lese_und_melde(datei);
    // The opener's operator number takes precedence over the one in the file. It is set in the
    // record as well, since setText() emits no signal when the field already holds that number.
    fsatz.Betriebsnummer = betriebsnummer;
    form.eBNABetriebsnr->setText(betriebsnummer);
    form.eBNABetriebsnr->setEnabled(false);
    form.eBNAKommentar->setPlainText(fsatz.Kommentar);
    form.eBNAMassnahmen->setPlainText(fsatz.Massnahmen);
    // The file's unavailability stays as it is.
    aktu_schreibknopf();
}

void CWiBNAZusatzdaten::SlotExit() { close(); }

void CWiBNAZusatzdaten::text_BNABetriebsnr_slot()
{
    fsatz.Betriebsnummer = CQString(form.eBNABetriebsnr->text());
    aktu_schreibknopf();
}

void CWiBNAZusatzdaten::text_BNAKontrollnr_slot()
{
    fsatz.Kontrollnummer = CQString(form.eBNAKontrollnr->text());
    aktu_schreibknopf();
}

// Returns false after the warning, and the calling slot then keeps the last accepted text in the
// record. The titles are marked with QT_TR_NOOP at the callers and translated here.
bool CWiBNAZusatzdaten::pruefe_laenge(QTextEdit* feld, const std::optional<int>& maximum, const char* titel)
{
    if (passt(feld, maximum)) return true;
    // Reached only when a maximum is set, because passt() accepts all texts without one;
    // dereferencing it is therefore valid.
    QMessageBox box(QMessageBox::Warning, tr(titel), tr("Zu viele Zeichen. Es sind maximal %1 erlaubt!").arg(*maximum),
                    QMessageBox::NoButton, this);
    box.addButton(tr("Ok"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

void CWiBNAZusatzdaten::text_BNAKommentar_slot()
{
    // Runs on each change, also when a file is loaded, so a file whose comment is too long brings
    // up the warning as well.
    if (pruefe_laenge(form.eBNAKommentar, gib_max_kommentar(), QT_TR_NOOP("Feld Kommentar")))
        fsatz.Kommentar = CQString(form.eBNAKommentar->toPlainText());
    // A text that is too long keeps the write button off, so that the
    // comment held before is not written in its place.
    aktu_schreibknopf();
}

void CWiBNAZusatzdaten::text_BNAMassnahmen_slot()
{
    // An empty text is accepted into the record, but it switches the write button off, since the
    // measures are mandatory.
    if (pruefe_laenge(form.eBNAMassnahmen, gib_max_massnahmen(), QT_TR_NOOP("Feld Massnahmen")))
        fsatz.Massnahmen = CQString(form.eBNAMassnahmen->toPlainText());
    aktu_schreibknopf();
}

void CWiBNAZusatzdaten::text_BNAQu_slot()
{
    bool ok = false;
    // Expects a decimal point, as QString::number() writes it when a file is loaded. Empty or
    // unreadable text counts as 0.0.
    const double wert = form.eBNAQu->text().toDouble(&ok);
    fsatz.Nichtverfuegbarkeit = ok ? wert : 0.0;
}

void CWiBNAZusatzdaten::text_BNAZusatzdatei_slot()
{
    // Runs with each keystroke. Writing the completed name back into the field here would change
    // the text while the user is still typing, and would call this slot again.
    setze_BNADatei(CQString(form.eBNADatei->text()));
    // Completes the setting; the field follows when the typing is done.
    gib_BNADatei(false);
    aktu_schreibknopf();
}

void CWiBNAZusatzdaten::zeige_vollen_namen()
{
    const CQString name = gib_BNADatei(false);
    // The comparison avoids a needless textChanged, which would run text_BNAZusatzdatei_slot()
    // once more.
    if (!name.isEmpty() && name != form.eBNADatei->text()) form.eBNADatei->setText(name);
}

void CWiBNAZusatzdaten::BNAZusatzdatei_slot()
{
    // A save dialog is used so that the user can also name a file that does not exist yet.
    const QString name = QFileDialog::getSaveFileName(this, tr("BNA-Zusatzdatei auswählen"), QString(),
                                                      tr("BNA-Zusatzdatei (*.xml))"));
    if (name.isEmpty()) return;
    form.eBNADatei->setText(name);
    // Needed although the field has its own slot: setText() emits nothing when the field already
    // shows this name.
    setze_BNADatei(CQString(name));
    zeige_vollen_namen();
    QFile datei(name);
    // Only a file that can be opened is loaded into the form. Otherwise the entries stay and can
    // be written under the new name.
    if (datei.open(QIODevice::ReadOnly)) {
        datei.close();
        aktu_maske_BNADatei();
        aktu_schreibknopf();
    }
}

void CWiBNAZusatzdaten::schreibe_BNAZusatzDatei()
{
    const CQString datei = ffest ? ffeste_datei : gib_BNADatei(false);
    // Checked again here, because this public slot can also be called without the button that
    // darf_schreiben() disables.
    if (datei.isEmpty() || !darf_schreiben()) return;
    CQString fehler;
    // Asked before anything is written. On refusal the reason is shown and the dialog stays open
    // with its entries.
    if (!darf_ersetzen(datei, fehler)) {
        melde(fehler);
        return;
    }
    // Hands over a copy, so fsatz keeps the entries if the write fails and the user tries again.
    if (!schreibe_BNADatei(datei, CBNAZusatzSatz(fsatz))) {
        // Stays open with the entries, so that nothing typed is lost.
        melde(tr("BNA-Zusatzdatei '%1' kann nicht geschrieben werden.").arg(datei));
        return;
    }
    close();
}

void CWiBNAZusatzdaten::HilfeSlot()
{
    const auto& hilfe = gib_hauptfenster_haken().zeige_hilfe;
    // The help hook is optional; without it the button does nothing.
    if (hilfe) hilfe(CQString("bna_konvert"), false);
}

// Goes past QDialog::closeEvent(), which would go through reject(). Hiding the window still ends
// exec().
void CWiBNAZusatzdaten::closeEvent(QCloseEvent* ereignis) { QWidget::closeEvent(ereignis); }

bool CWiBNAZusatzdaten::darf_schreiben() const
{
    // The length is measured on the widgets and not on the record, because the record still holds
    // the last accepted text when a field is too long.
    return !fsatz.Massnahmen.isEmpty() && passt(form.eBNAMassnahmen, gib_max_massnahmen()) &&
           passt(form.eBNAKommentar, gib_max_kommentar());
}

void CWiBNAZusatzdaten::aktu_schreibknopf() { form.fschreibe_BNADatei->setEnabled(darf_schreiben()); }

CBNAZusatzSatz CWiBNAZusatzdaten::lese_und_melde(const CQString& datei)
{
    CQString fehler;
    CBNAZusatzSatz satz = lese_BNADatei(datei, fehler);
    // A missing file is no error here, since the user may be naming a new one. The record is
    // returned in either case, with whatever the read put into it.
    if (!fehler.isEmpty() && QFileInfo::exists(datei)) melde(fehler);
    return satz;
}

void CWiBNAZusatzdaten::melde(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, gib_programmname(), text, QMessageBox::NoButton, this);
    box.addButton(tr("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

CBNAZusatzSatz bearbeite_feste_BNADatei(QWidget* eltern, const CQString& datei, const CQString& betriebsnummer)
{
    CWiBNAZusatzdaten editor(eltern);
    editor.setze_feste_BNADatei(datei, betriebsnummer);
    editor.exec();
    // The result comes from the file and not from the form, so entries the user did not write do
    // not reach the caller.
    return editor.lese_BNADatei(datei);
}

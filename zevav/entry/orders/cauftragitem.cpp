/*
 * Widget for one job order of a fault: it builds its form in code, fills it from the attached
 * order and writes each input back into that order at once, without a save step. setze_auftrag
 * attaches order and fault and runs the zeige_ methods with signals blocked; after that the slots
 * carry single changes over. darf_schreiben stands before the writes of the input slots, so a
 * locked or read-only fault is still displayed but not changed. Two time blocks share one
 * duration, fzeitbedarf, and their ends are computed from begin plus duration instead of being
 * typed. The kind of order, kept as a number in fauftragsart, decides which rows are visible and
 * which column holds which end, so it has to be set before times are shown or stored.
 */
#include "zevav/entry/orders/cauftragitem.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/entry/orders/auftrag_mitarbeiter.h"

#include "evaluations/cpopupauswahl.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/pixmaps.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <memory>

namespace {

// Translates with the fixed context "CAuftragItem", so the free functions and the members of this
// file find the same translation entries.
QString tr_i(const char* text) { return QCoreApplication::translate("CAuftragItem", text, nullptr); }

QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Flat buttons are fixed at 16 x 16 pixels and get an icon in the constructor; the others size
// themselves by their text or icon.
QPushButton* knopf(QWidget* eltern, const char* name, bool flach)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    if (flach) {
        k->setFlat(true);
        k->setFixedSize(16, 16);
    }
    return k;
}

CDatumLineEdit2* datum(QWidget* eltern, const char* name)
{
    auto* d = new CDatumLineEdit2(eltern, CQString(name));
    d->setObjectName(QString::fromLatin1(name));
    d->setMinimumWidth(140);
    return d;
}

// An invalid time leaves the edit as it is: it does not clear a value shown earlier.
void zeige_wenn_gesetzt(CDatumLineEdit2* edit, const CZeitVDN& zeit)
{
    if (!zeit.ist_ungueltig()) edit->setze_wert(zeit.gib_qdatetime());
}

// Works on its own copy, so the caller's time stays unchanged. Negative seconds go back in time;
// ermittelnSlot uses that.
CZeitVDN plus(CZeitVDN zeit, int sekunden)
{
    zeit.addiere_sekunden(sekunden);
    return zeit;
}

// Turns a duration into a time of day for the duration edit, 5400 into 01:30. QTime wraps at
// midnight, so only durations below 86400 seconds come out as themselves.
QTime als_uhrzeit(int sekunden) { return QTime(0, 0).addSecs(sekunden); }

}  // namespace

// The form has to exist before the icons, the signal blocking and the connections, since all of
// them reach into its widgets. No order is attached yet, so until setze_auftrag runs the input
// slots return without effect.
CAuftragItem::CAuftragItem(QWidget* eltern, const CQString& name, Qt::WindowFlags flags) : CWidget(eltern, name, flags)
{
    // Closing the widget deletes it. Code that keeps a pointer to the item must not use it after a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    baue_form();
    const QIcon uhr = gib_icon(CQString("common_uhr"), true);
    for (QPushButton* k : {aktbeginn1Button, aktbeginn2Button}) {
        k->setText(QString());
        k->setIcon(uhr);
    }
    blockiere_signale(true);
    fauftrag = nullptr;
    // One hour is the starting duration, although the edit still shows 00:00; zeige_zeiten brings
    // both together once an order is attached.
    fzeitbedarf = 3600;
    setze_hintergrundfarbe(fauftragsnrEdit, gib_sv_farbe_nichtvdn().gib_qcolor());

    connect(fdeleteButton, &QPushButton::clicked, this, &CAuftragItem::entferne_item);
    connect(fFREIButton, &QPushButton::clicked, this, &CAuftragItem::freigabeSlot);
    connect(fSTORNOButton, &QPushButton::clicked, this, &CAuftragItem::stornoSlot);
    connect(fHISTORYButton, &QPushButton::clicked, this, &CAuftragItem::historySlot);
    connect(fauftragsartAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CAuftragItem::auswahl_geandert_slot);
    connect(feinsatzortAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CAuftragItem::auswahl_geandert_slot);
    connect(pBWunschmitarbeiter, &QPushButton::clicked, this, &CAuftragItem::bearbeiterSlot);
    connect(fstatnrButton, &QPushButton::clicked, this, &CAuftragItem::stationsnrSlot);
    connect(fauftragsnrEdit, &QLineEdit::textChanged, this, &CAuftragItem::auftragsnrSlot);
    connect(fgruppennrEdit, &QLineEdit::textChanged, this, &CAuftragItem::gruppenrSlot);
    connect(fmitarbeiterbedarfspinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CAuftragItem::mitarbeiterbedarfSlot);
    connect(aktbeginn1Button, &QPushButton::clicked, this, &CAuftragItem::aktbeginn1Slot);
    connect(aktbeginn2Button, &QPushButton::clicked, this, &CAuftragItem::aktbeginn2Slot);
    connect(ftextEdit, &QTextEdit::textChanged, this, &CAuftragItem::bemerkungSlot);
    // The note is read-only for the user; if its text changes all the same, ignoriereEingabenSlot
    // puts the order's text back.
    connect(ftextEdit_2, &QTextEdit::textChanged, this, &CAuftragItem::ignoriereEingabenSlot);
    connect(fbeginn1Edit, &CDatumLineEdit2::date_changed_signal, this, &CAuftragItem::beginn1Slot);
    connect(fbeginn2Edit, &CDatumLineEdit2::date_changed_signal, this, &CAuftragItem::beginn2Slot);
    connect(fzeitbedarftimeEdit, &QTimeEdit::timeChanged, this, &CAuftragItem::zeitbedarfSlot);
    connect(fermittelnpushButton, &QPushButton::clicked, this, &CAuftragItem::ermittelnSlot);

    fdeleteButton->setIcon(QIcon(gib_pixmap_minicross()));
    fFREIButton->setIcon(QIcon(gib_pixmap_check()));
    fSTORNOButton->setIcon(QIcon(gib_pixmap_lock()));
    fHISTORYButton->setIcon(QIcon(gib_pixmap_math_matrix()));
    gridLayout->setVerticalSpacing(1);
    gridLayout->setContentsMargins(1, 1, 1, 1);
    blockiere_signale(false);
}

CAuftragItem::~CAuftragItem()
{
    // The job order outlives the item: it must not keep the fields'
    // interfaces.
    if (!fauftrag) return;
    // The interface is taken back only if it is still the one of this item: another item attached
    // to the same order will have entered its own, which must stay. The pickers can be asked here
    // because Qt deletes child widgets later, in the base class destructor. The order must still
    // be alive at this point.
    if (fauftrag->gib_eingabe_art() == fauftragsartAuswahl->gib_eingabeinterface()) fauftrag->setze_eingabe_art(nullptr);
    if (fauftrag->gib_eingabe_einsatzort() == feinsatzortAuswahl->gib_eingabeinterface())
        fauftrag->setze_eingabe_einsatzort(nullptr);
}

// Creates all widgets once, with Qt parents that own them. Positions in the grid are fixed;
// zeige_auftragsart later only shows, hides and relabels, so a new field needs a cell that no
// other kind of order uses.
void CAuftragItem::baue_form()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_AuftragItem"));
    setWindowTitle(QStringLiteral("ui_AuftragItem"));
    resize(880, 399);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    // Head row: status and the four buttons.
    auto* kopf = new QHBoxLayout();
    Lauftragsstatus = beschriftung(this, "Lauftragsstatus");
    Lauftragsstatus->setTextFormat(Qt::RichText);
    kopf->addWidget(Lauftragsstatus);
    fstatus = beschriftung(this, "fstatus");
    kopf->addWidget(fstatus, 1);
    fdeleteButton = knopf(this, "fdeleteButton", true);
    fFREIButton = knopf(this, "fFREIButton", true);
    fSTORNOButton = knopf(this, "fSTORNOButton", true);
    fHISTORYButton = knopf(this, "fHISTORYButton", true);
    for (QPushButton* k : {fdeleteButton, fFREIButton, fSTORNOButton, fHISTORYButton}) kopf->addWidget(k);
    gridLayout->addLayout(kopf, 0, 0, 1, 10);
    abschlussline = new QFrame(this);
    abschlussline->setObjectName(QStringLiteral("abschlussline"));
    abschlussline->setFrameShape(QFrame::HLine);
    abschlussline->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(abschlussline, 1, 0, 1, 10);

    // Staff and kind.
    pBWunschmitarbeiter = knopf(this, "pBWunschmitarbeiter", false);
    gridLayout->addWidget(pBWunschmitarbeiter, 2, 0);
    LMnummer = beschriftung(this, "LMnummer");
    gridLayout->addWidget(LMnummer, 2, 1);
    LMlangname = beschriftung(this, "LMlangname");
    gridLayout->addWidget(LMlangname, 2, 2, 1, 3);
    Lmitarbeiterbedarf = beschriftung(this, "Lmitarbeiterbedarf");
    gridLayout->addWidget(Lmitarbeiterbedarf, 2, 5);
    fmitarbeiterbedarfspinBox = new QSpinBox(this);
    fmitarbeiterbedarfspinBox->setObjectName(QStringLiteral("fmitarbeiterbedarfspinBox"));
    // The lower limit of 1 is the reason why setze_auftrag replaces a stored need of 0.
    fmitarbeiterbedarfspinBox->setRange(1, 99);
    fmitarbeiterbedarfspinBox->setValue(1);
    gridLayout->addWidget(fmitarbeiterbedarfspinBox, 2, 6);
    Lfehlerorttext = beschriftung(this, "Lfehlerorttext");
    gridLayout->addWidget(Lfehlerorttext, 3, 0);
    fauftragsartAuswahl = new CPopupAuswahl(this, CQString("fauftragsartAuswahl"));
    fauftragsartAuswahl->setObjectName(QStringLiteral("fauftragsartAuswahl"));
    gridLayout->addWidget(fauftragsartAuswahl, 3, 1, 1, 4);

    // Place of work.
    groupBox3 = new QGroupBox(this);
    groupBox3->setObjectName(QStringLiteral("groupBox3"));
    auto* ort = new QGridLayout(groupBox3);
    fstatnrButton = knopf(groupBox3, "fstatnrButton", false);
    ort->addWidget(fstatnrButton, 0, 0);
    fstatnrEdit = beschriftung(groupBox3, "fstatnrEdit");
    fstatnrEdit->setMinimumWidth(100);
    ort->addWidget(fstatnrEdit, 0, 1);
    Lstation = beschriftung(groupBox3, "Lstation");
    ort->addWidget(Lstation, 0, 2);
    fstation = beschriftung(groupBox3, "fstation");
    ort->addWidget(fstation, 0, 3);
    ort->setColumnStretch(3, 1);
    Leinsatzort = beschriftung(groupBox3, "Leinsatzort");
    ort->addWidget(Leinsatzort, 1, 0);
    feinsatzortAuswahl = new CPopupAuswahl(groupBox3, CQString("feinsatzortAuswahl"));
    feinsatzortAuswahl->setObjectName(QStringLiteral("feinsatzortAuswahl"));
    ort->addWidget(feinsatzortAuswahl, 1, 1, 1, 3);
    gridLayout->addWidget(groupBox3, 4, 0, 1, 10);

    // Order numbers.
    Lauftragsnr = beschriftung(this, "Lauftragsnr");
    gridLayout->addWidget(Lauftragsnr, 5, 0);
    fauftragsnrEdit = new CLineEdit(this, CQString("fauftragsnrEdit"));
    fauftragsnrEdit->setObjectName(QStringLiteral("fauftragsnrEdit"));
    gridLayout->addWidget(fauftragsnrEdit, 5, 1, 1, 3);
    Lgruppennr = beschriftung(this, "Lgruppennr");
    gridLayout->addWidget(Lgruppennr, 5, 4, 1, 2);
    fgruppennrEdit = new CLineEdit(this, CQString("fgruppennrEdit"));
    fgruppennrEdit->setObjectName(QStringLiteral("fgruppennrEdit"));
    gridLayout->addWidget(fgruppennrEdit, 5, 6, 1, 3);

    // Block 1.
    Labschalten = beschriftung(this, "Labschalten");
    gridLayout->addWidget(Labschalten, 6, 0);
    Lbeginn1 = beschriftung(this, "Lbeginn1");
    gridLayout->addWidget(Lbeginn1, 6, 1);
    fbeginn1Edit = datum(this, "fbeginn1Edit");
    gridLayout->addWidget(fbeginn1Edit, 6, 2);
    aktbeginn1Button = knopf(this, "aktbeginn1Button", false);
    gridLayout->addWidget(aktbeginn1Button, 6, 3);
    fermittelnpushButton = knopf(this, "fermittelnpushButton", false);
    gridLayout->addWidget(fermittelnpushButton, 6, 4);
    Lzbedarf = beschriftung(this, "Lzbedarf");
    gridLayout->addWidget(Lzbedarf, 6, 5);
    fzeitbedarftimeEdit = new QTimeEdit(this);
    fzeitbedarftimeEdit->setObjectName(QStringLiteral("fzeitbedarftimeEdit"));
    fzeitbedarftimeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    // Begins with the widest range so that a long stored duration can be shown at first;
    // zeige_auftragsart narrows it to the range of the kind.
    fzeitbedarftimeEdit->setMinimumTime(QTime(0, 0));
    fzeitbedarftimeEdit->setTime(QTime(0, 0));
    gridLayout->addWidget(fzeitbedarftimeEdit, 6, 6);
    Lende1 = beschriftung(this, "Lende1");
    gridLayout->addWidget(Lende1, 6, 7);
    fende1Edit = datum(this, "fende1Edit");
    // Inactive because the end is derived from begin and duration. setze_editierbar keeps it that
    // way even when the order can be edited.
    fende1Edit->setze_aktiv(false);
    gridLayout->addWidget(fende1Edit, 6, 8);

    // Block 2.
    Leinschalten = beschriftung(this, "Leinschalten");
    gridLayout->addWidget(Leinschalten, 7, 0);
    Lbeginn2 = beschriftung(this, "Lbeginn2");
    gridLayout->addWidget(Lbeginn2, 7, 1);
    fbeginn2Edit = datum(this, "fbeginn2Edit");
    gridLayout->addWidget(fbeginn2Edit, 7, 2);
    aktbeginn2Button = knopf(this, "aktbeginn2Button", false);
    gridLayout->addWidget(aktbeginn2Button, 7, 3);
    Lende2 = beschriftung(this, "Lende2");
    gridLayout->addWidget(Lende2, 7, 7);
    fende2Edit = datum(this, "fende2Edit");
    fende2Edit->setze_aktiv(false);
    gridLayout->addWidget(fende2Edit, 7, 8);

    // Hint, feedback and note.
    Lbemerkung = beschriftung(this, "Lbemerkung");
    gridLayout->addWidget(Lbemerkung, 8, 0);
    ftextEdit = new CTextEdit(this, CQString("ftextEdit"));
    ftextEdit->setObjectName(QStringLiteral("ftextEdit"));
    ftextEdit->setMaximumHeight(60);
    gridLayout->addWidget(ftextEdit, 8, 1, 1, 8);
    Lrueckmeldung = beschriftung(this, "Lrueckmeldung");
    gridLayout->addWidget(Lrueckmeldung, 9, 0);
    Lbeginn3 = beschriftung(this, "Lbeginn3");
    gridLayout->addWidget(Lbeginn3, 9, 1);
    fbeginn3Edit = datum(this, "fbeginn3Edit");
    fbeginn3Edit->setze_aktiv(false);
    gridLayout->addWidget(fbeginn3Edit, 9, 2);
    fanzahl_kunden = beschriftung(this, "fanzahl_kunden");
    gridLayout->addWidget(fanzahl_kunden, 9, 3, 1, 3);
    Lende3 = beschriftung(this, "Lende3");
    gridLayout->addWidget(Lende3, 9, 6, 1, 2);
    fende3Edit = datum(this, "fende3Edit");
    fende3Edit->setze_aktiv(false);
    gridLayout->addWidget(fende3Edit, 9, 8);
    Lbemerkung_2 = beschriftung(this, "Lbemerkung_2");
    gridLayout->addWidget(Lbemerkung_2, 10, 0);
    ftextEdit_2 = new CTextEdit(this, CQString("ftextEdit_2"));
    ftextEdit_2->setObjectName(QStringLiteral("ftextEdit_2"));
    ftextEdit_2->setMaximumHeight(60);
    ftextEdit_2->setReadOnly(true);
    gridLayout->addWidget(ftextEdit_2, 10, 1, 1, 8);
    // Column 9 has no field of its own and takes the spare width, so the fields to its left keep
    // together.
    gridLayout->setColumnStretch(9, 1);
    // Must come last, as it sets texts on nearly all the widgets created above.
    languageChange();
}

// Sets the neutral texts. Status, staff number and staff name get placeholders that setze_auftrag
// replaces, and several labels are reworded by zeige_auftragsart. When this runs again with an
// order attached, those displays have to be filled again.
void CAuftragItem::languageChange()
{
    Lauftragsstatus->setText(QStringLiteral("<b>") + tr_i("Auftragsstatus") + QStringLiteral("</b>"));
    fstatus->setText(QStringLiteral("fStatus"));
    fdeleteButton->setToolTip(tr_i("Löschen des Aufrages"));
    fFREIButton->setToolTip(tr_i("freigegeben"));
    fFREIButton->setStatusTip(tr_i("Freigegeben des Auftrages"));
    fSTORNOButton->setToolTip(tr_i("Stornieren des Auftrages"));
    fHISTORYButton->setToolTip(tr_i("Anzeige der Historie zu den Stati"));
    pBWunschmitarbeiter->setText(tr_i("Wunschmitarbeiter"));
    LMnummer->setText(QStringLiteral("LMnummer"));
    LMlangname->setText(QStringLiteral("LMlangname"));
    Lmitarbeiterbedarf->setText(tr_i("Mitarbeiterbedarf"));
    Lmitarbeiterbedarf->setToolTip(tr_i("Abteilung/Techniker für Mail 'Störungsbeginn' und 'Störungsende'"));
    Lfehlerorttext->setText(tr_i("Auftragsart"));
    groupBox3->setTitle(tr_i("Ort"));
    fstatnrButton->setText(tr_i("Nummer"));
    Lstation->setText(tr_i("Bezeichnung"));
    Leinsatzort->setText(tr_i("Einsatzort"));
    Lauftragsnr->setText(tr_i("Schaltauftragsnr."));
    Lgruppennr->setText(tr_i("Nr. Auftragsgruppe"));
    Labschalten->setText(tr_i("Abschalten"));
    Lbeginn1->setText(tr_i("Beginn"));
    aktbeginn1Button->setToolTip(tr_i("aktuelle Zeit übernehmen"));
    fermittelnpushButton->setText(tr_i("Ermitteln"));
    Lzbedarf->setText(tr_i("Zeitbedarf"));
    Lende1->setText(tr_i("Ende"));
    Leinschalten->setText(tr_i("Einschalten"));
    Lbeginn2->setText(tr_i("Beginn"));
    aktbeginn2Button->setToolTip(tr_i("aktuelle Zeit übernehmen"));
    Lende2->setText(tr_i("Ende"));
    Lbemerkung->setText(tr_i("Hinweis von AV"));
    Lrueckmeldung->setText(tr_i("Rückmeldung"));
    Lbeginn3->setText(tr_i("Abschaltzeitpunkt"));
    fanzahl_kunden->setText(tr_i("Anzahl Kunden:"));
    Lende3->setText(tr_i("Einschaltzeitpunkt"));
    Lbemerkung_2->setText(tr_i("Notiz an AV"));
}

// Blocks the item itself as well as its inputs. While the block is on, filling the fields does not
// run the slots, and the release signals emitted in zeige_status do not reach anyone either. The
// flag keeps the last state so that setze_gesperrt can restore it.
void CAuftragItem::blockiere_signale(bool ablockieren)
{
    fsignale_blockiert = ablockieren;
    blockSignals(ablockieren);
    // ftextEdit_2 is not in this list; code that fills it needs its own QSignalBlocker. A new
    // input whose slot writes into the order belongs in here, otherwise loading an order would
    // write it back.
    for (QObject* o : std::initializer_list<QObject*>{
             fauftragsartAuswahl, feinsatzortAuswahl, fauftragsnrEdit, fgruppennrEdit, fmitarbeiterbedarfspinBox,
             aktbeginn1Button, aktbeginn2Button, ftextEdit, fbeginn1Edit, fende1Edit, fbeginn2Edit, fende2Edit,
             fbeginn3Edit, fende3Edit, fzeitbedarftimeEdit, fermittelnpushButton, fFREIButton, fSTORNOButton})
        o->blockSignals(ablockieren);
}

// The pointers are tested first, so callers may use fauftrag and fstoerung without further checks
// once this returns true.
bool CAuftragItem::darf_schreiben() const
{
    return fauftrag && fstoerung && !fgesperrt && !fstoerung->ist_schreibgeschuetzt();
}

// Gives an empty text when the status catalogue is not found, so the display stays usable without
// it.
QString CAuftragItem::status_text(int status)
{
    const CInfoBasis* katalog = finde_infobasis(CQString("Auftragsstatus"));
    return katalog ? QString(katalog->gib_kurztext(CQString(QString::number(status)))) : QString();
}

// For kind 2 the end columns are crossed: the end of block 1 is kept in SPALTE_ENDE2 and that of
// block 2 in SPALTE_ENDE1. For the other kinds block 1 uses SPALTE_ENDE1. Reading and writing ends
// by block must go through this method, or the two ends change places for kind 2.
unsigned CAuftragItem::gib_ende_spalte(int block) const
{
    const bool kreuz = fauftragsart == 2;
    if (block == 1) return kreuz ? CAuftrag::SPALTE_ENDE2 : CAuftrag::SPALTE_ENDE1;
    return kreuz ? CAuftrag::SPALTE_ENDE1 : CAuftrag::SPALTE_ENDE2;
}

// Stores the end only if writing is allowed but shows it in either case, so a read-only order
// displays computed ends without being changed.
void CAuftragItem::speichere_ende(int block, const CZeitVDN& ende)
{
    if (darf_schreiben()) fauftrag->setze_zeit(gib_ende_spalte(block), ende);
    zeige_wenn_gesetzt(block == 1 ? fende1Edit : fende2Edit, ende);
}

// Null is ignored and leaves the present order attached. The lock flag is not touched, so a
// setze_gesperrt made earlier already applies while the order is filled in. An order without a
// fault stays attached, but nothing is shown and darf_schreiben remains false.
void CAuftragItem::setze_auftrag(CAuftrag* aauftrag)
{
    if (!aauftrag) return;
    fauftrag = aauftrag;
    fstoerung = aauftrag->gib_stoerung();
    if (!fstoerung) return;
    const bool schreiben = darf_schreiben();
    if (!fstoerung->ist_niederspannung()) fanzahl_kunden->hide();
    fauftragsartAuswahl->setze_infobasis(finde_infobasis(CQString("Auftragsart")));
    feinsatzortAuswahl->setze_infobasis(finde_infobasis(CQString("Einsatzort")));
    // From here on the order refers to the pickers of this item; the destructor takes these
    // references back.
    fauftrag->setze_eingabe_art(fauftragsartAuswahl->gib_eingabeinterface());
    fauftrag->setze_eingabe_einsatzort(feinsatzortAuswahl->gib_eingabeinterface());
    // Without the block, setting the fields below would run their slots and write half-loaded
    // values back into the order.
    blockiere_signale(true);
    try {
        // Runs before the status is read, so that a status changed by this check would already be
        // the one displayed.
        fauftrag->pruefe_freigabe();
        fstatus->setText(status_text(fauftrag->gib_status()));
        // The spin box starts at 1, so with a stored 0 the display and the order would differ. A
        // read-only order keeps its 0 while the box shows 1.
        if (fauftrag->gib_int(CAuftrag::SPALTE_PERSONALBEDARF) == 0 && schreiben)
            fauftrag->setze_int(CAuftrag::SPALTE_PERSONALBEDARF, 1);
        fmitarbeiterbedarfspinBox->setValue(fauftrag->gib_int(CAuftrag::SPALTE_PERSONALBEDARF));
        fauftragsnrEdit->setze_text(fauftrag->gib_string(CAuftrag::SPALTE_SCHALTNUMMER));
        fgruppennrEdit->setze_text(fauftrag->gib_string(CAuftrag::SPALTE_GRUPPENNUMMER));
        LMnummer->setText(fauftrag->gib_string(CAuftrag::SPALTE_BEARBEITER));
        LMlangname->setText(fauftrag->gib_string(CAuftrag::SPALTE_BEARBEITER_TEXT));
        fauftragsartAuswahl->setze_text(fauftrag->gib_art());
        // The picker's signal is blocked, so auswahl_geandert_slot does not set the kind here.
        // zeige_zeiten and zeitbedarfSlot below need it to choose the end columns.
        fauftragsart = CAuftrag::gib_art_nummer(fauftrag->gib_art());
        feinsatzortAuswahl->setze_text(fauftrag->gib_einsatzort());
        ftextEdit->setPlainText(fauftrag->gib_string(CAuftrag::SPALTE_HINWEIS));
        {
            // Without this blocker textChanged would run ignoriereEingabenSlot during loading,
            // which calls signalton and sets the text a second time.
            const QSignalBlocker sperre(ftextEdit_2);
            ftextEdit_2->setPlainText(fauftrag->gib_string(CAuftrag::SPALTE_NOTIZ));
        }
        // The value 99999999 is shown as an empty count after the label; other values, 0 included,
        // appear as numbers.
        const int kunden = fauftrag->gib_int(CAuftrag::SPALTE_KUNDEN);
        fanzahl_kunden->setText(tr_i("Anzahl Kunden:") + QLatin1Char(' ') +
                                (kunden == 99999999 ? QString() : QString::number(kunden)));
        zeige_ort();
        zeige_zeiten();
        // Called directly because the edit's signal is blocked. It takes the duration back from
        // the edit, in whole minutes, and computes both ends from it; if writing is allowed,
        // loading therefore stores both ends anew.
        zeitbedarfSlot();
        // An example for the first fill with kind 4 and five hours: the edit shows 05:00 and
        // fzeitbedarf is 18000. The common range cuts the edit to 03:00, kind 4 then widens the
        // range to 10:00, and the setTime below brings 05:00 back. fzeitbedarf survives because
        // the edit's signal is blocked.
        zeige_auftragsart();
        // The layout pulled the edit into the common range first; it shows
        // the held need as far as the kind's own range allows.
        fzeitbedarftimeEdit->setTime(als_uhrzeit(fzeitbedarf));
        // Comes last so that the lock or the status has the final word on which fields can be
        // edited.
        zeige_status(fgesperrt || fstoerung->ist_schreibgeschuetzt());
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CAuftragItem", 289);
    }
    // Stands behind the try block so that the inputs become live again after a handled error too.
    blockiere_signale(false);
}

// The order's own place wins if both number and text are filled. Otherwise the place of the fault
// is shown and, if writing is allowed, copied into the order, so the next call finds it there. If
// the fault lacks its key or its name, the labels stay as they are and nothing is stored.
void CAuftragItem::zeige_ort()
{
    const CQString nummer = fauftrag->gib_string(CAuftrag::SPALTE_STATIONSNUMMER);
    const CQString text = fauftrag->gib_string(CAuftrag::SPALTE_STATIONSTEXT);
    if (!nummer.isEmpty() && !text.isEmpty()) {
        fstatnrEdit->setText(nummer);
        fstation->setText(text);
        return;
    }
    const CQString key = fstoerung->gib_suldrakkeyuw();
    const CQString uw = fstoerung->gib_suldrakuw();
    if (key.isEmpty() || uw.isEmpty()) return;
    const int id = fstoerung->gib_vadroideinsatz();
    CHUVANTO_fe::SOrt ort;
    // For low voltage the distributor is asked first and the station only if that fails; for other
    // faults the short-circuit goes straight to the station. The result of the station query is
    // not evaluated: key and name come from the fault, the query adds only the further details.
    if (!fstoerung->ist_niederspannung() || !CHUVANTO_fe::ermittle_info_verteiler(id, ort))
        CHUVANTO_fe::ermittle_info_station(id, ort);
    if (darf_schreiben()) {
        fauftrag->setze_einsatzort(ort.art);
        fauftrag->setze_int(CAuftrag::SPALTE_GIS_ID, id);
        fauftrag->setze_int(CAuftrag::SPALTE_GIS_FNO, ort.g3e_fno);
        fauftrag->setze_string(CAuftrag::SPALTE_STATIONSNUMMER, key);
        fauftrag->setze_string(CAuftrag::SPALTE_STATIONSTEXT, uw);
        fauftrag->setze_string(CAuftrag::SPALTE_VERSORGUNGSBEREICH, ort.versorgungsbereich);
        fauftrag->setze_string(CAuftrag::SPALTE_STROMKREIS, ort.stromkreis);
        fauftrag->setze_string(CAuftrag::SPALTE_BEZIRK, ort.netzbezirk);
        fauftrag->setze_string(CAuftrag::SPALTE_GEMEINDE, ort.netzgemeinde);
    }
    feinsatzortAuswahl->setze_text(ort.art);
    fstatnrEdit->setText(key);
    fstation->setText(uw);
}

// Needs fauftragsart to be set, as the end columns depend on it. Missing begins are replaced by
// the default for the fault's year and stored if writing is allowed; otherwise the default is only
// displayed.
void CAuftragItem::zeige_zeiten()
{
    const bool schreiben = darf_schreiben();
    const CZeitVDN vorgabe = gib_vorgabedatum(static_cast<int>(fstoerung->gib_jahr()));
    CZeitVDN beginn = fauftrag->gib_zeit(CAuftrag::SPALTE_BEGINN1);
    if (beginn.ist_ungueltig()) {
        beginn = vorgabe;
        if (schreiben) fauftrag->setze_zeit(CAuftrag::SPALTE_BEGINN1, beginn);
    }
    const CZeitVDN ende = fauftrag->gib_zeit(gib_ende_spalte(1));
    zeige_wenn_gesetzt(fbeginn1Edit, beginn);
    zeige_wenn_gesetzt(fende1Edit, ende);
    // The duration comes from block 1 alone. 3600 stays if a time is missing or the end is not
    // after the begin. Otherwise the difference counts, but at least 900 seconds: 08:00 to 09:30
    // gives 5400, 08:00 to 08:05 gives 300 and is raised to 900.
    fzeitbedarf = 3600;
    if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && ende > beginn)
        fzeitbedarf = std::max(900, static_cast<int>(CZeitVDN::gib_differenz_sekunden(ende, beginn)));
    fzeitbedarftimeEdit->setTime(als_uhrzeit(fzeitbedarf));

    CZeitVDN beginn2 = fauftrag->gib_zeit(CAuftrag::SPALTE_BEGINN2);
    if (beginn2.ist_ungueltig()) {
        beginn2 = vorgabe;
        if (schreiben) fauftrag->setze_zeit(CAuftrag::SPALTE_BEGINN2, beginn2);
    }
    zeige_wenn_gesetzt(fbeginn2Edit, beginn2);
    zeige_wenn_gesetzt(fende2Edit, fauftrag->gib_zeit(gib_ende_spalte(2)));
    zeige_wenn_gesetzt(fbeginn3Edit, fauftrag->gib_zeit(CAuftrag::SPALTE_GEMELDET_AUS));
    zeige_wenn_gesetzt(fende3Edit, fauftrag->gib_zeit(CAuftrag::SPALTE_GEMELDET_EIN));
}

// Restores the common layout first and then applies what differs for the kind. Without the reset,
// fields hidden by an earlier choice would stay hidden, for example the order numbers after a
// change from kind 4 to kind 1.
void CAuftragItem::zeige_auftragsart()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Lauftragsnr, fauftragsnrEdit, Lgruppennr, fgruppennrEdit,
                                                      aktbeginn1Button, Lrueckmeldung, Lbeginn3, fbeginn3Edit, Lende3,
                                                      fende3Edit})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{fermittelnpushButton, Leinschalten, Lbeginn2, fbeginn2Edit,
                                                      aktbeginn2Button, Lende2, fende2Edit})
        w->hide();
    Lbeginn3->setText(tr_i("Abschaltzeitpunkt"));
    Lende3->setText(tr_i("Einschaltzeitpunkt"));
    Lzbedarf->setText(tr_i("Zeitbedarf"));
    Lzbedarf->setMinimumHeight(0);
    // Narrowing the range may change the time. If signals are live, as after a choice by the user,
    // this runs zeitbedarfSlot: 05:00 from kind 4 becomes 03:00, and both ends are stored as begin
    // plus 10800 seconds. The new kind must be in fauftragsart by then.
    fzeitbedarftimeEdit->setTimeRange(QTime(0, 15), QTime(3, 0));
    if (fauftrag) {
        zeige_wenn_gesetzt(fende1Edit, fauftrag->gib_zeit(CAuftrag::SPALTE_ENDE1));
        zeige_wenn_gesetzt(fende2Edit, fauftrag->gib_zeit(CAuftrag::SPALTE_ENDE2));
    }
    switch (fauftragsart) {
    case 1: Labschalten->setText(tr_i("Kurzabschaltung")); break;
    case 2:
        Labschalten->setText(tr_i("Abschalten"));
        Leinschalten->setText(tr_i("Einschalten"));
        Lzbedarf->setText(tr_i("Zeitbedarf") + QLatin1Char('\n') + tr_i("Schalthandlung"));
        // Two lines: the row must not squeeze them.
        Lzbedarf->setMinimumHeight(2 * Lzbedarf->fontMetrics().lineSpacing() + 4);
        for (QWidget* w : std::initializer_list<QWidget*>{Leinschalten, Lbeginn2, fbeginn2Edit, aktbeginn2Button,
                                                          Lende2, fende2Edit})
            w->show();
        // Replaces the plain assignment made above with the crossed one that gib_ende_spalte uses
        // for kind 2.
        if (fauftrag) {
            zeige_wenn_gesetzt(fende1Edit, fauftrag->gib_zeit(CAuftrag::SPALTE_ENDE2));
            zeige_wenn_gesetzt(fende2Edit, fauftrag->gib_zeit(CAuftrag::SPALTE_ENDE1));
        }
        break;
    case 3:
        Labschalten->setText(tr_i("Verständigung"));
        // Kind 3 is the only one that offers this button, because its begin can be derived from
        // the switching orders of the same fault.
        fermittelnpushButton->show();
        for (QWidget* w : std::initializer_list<QWidget*>{aktbeginn1Button, Lrueckmeldung, Lbeginn3, fbeginn3Edit,
                                                          Lende3, fende3Edit})
            w->hide();
        break;
    case 4:
        Labschalten->setText(tr_i("Einsatz"));
        Lbeginn3->setText(tr_i("Ankunftszeitpunkt"));
        Lende3->setText(tr_i("Wiederversorgungszeitpunkt"));
        for (QWidget* w : std::initializer_list<QWidget*>{Lauftragsnr, fauftragsnrEdit, Lgruppennr, fgruppennrEdit})
            w->hide();
        // Wider than the common range: kind 4 may have no duration at all and may last up to ten
        // hours.
        fzeitbedarftimeEdit->setTimeRange(QTime(0, 0), QTime(10, 0));
        break;
    default: break;
    }
}

// Sets buttons and editability from the order's status. The lock comes first: it disables
// everything but the history and returns without a release signal.
void CAuftragItem::zeige_status(bool gesperrt)
{
    if (!fauftrag) return;
    if (gesperrt) {
        setze_editierbar(false);
        for (QPushButton* k : {fdeleteButton, fFREIButton, fSTORNOButton}) k->setEnabled(false);
        return;
    }
    // One row per status: may delete, may use the release button, the status announced in that
    // button's tooltip, may cancel, may edit, counts as released.
    struct SZeile {
        bool loeschen, freigabe;
        int naechster;
        bool storno, editierbar, freigegeben;
    };
    const int status = fauftrag->gib_status();
    SZeile z{};
    bool bekannt = true;
    switch (status) {
    // Status 1 is the only one that allows deleting, matching the check in entferne_item. Status 3
    // and 4 name each other as the next one: 3 can be edited, 4 counts as released and cannot.
    case 1: z = {true, true, 2, false, true, false}; break;
    case 2: z = {false, true, 3, false, false, true}; break;
    case 3: z = {false, true, 4, true, true, false}; break;
    case 4: z = {false, true, 3, true, false, true}; break;
    case 6:
    case 7:
    case 8: z = {false, false, 0, false, false, true}; break;
    // For a status outside the table, such as 0 or 5, buttons and fields keep their state and the
    // item reports itself as not released.
    default: bekannt = false; break;
    }
    if (bekannt) {
        fdeleteButton->setEnabled(z.loeschen);
        fFREIButton->setEnabled(z.freigabe);
        fFREIButton->setToolTip(tr_i("Status auf: ") + status_text(z.naechster));
        fSTORNOButton->setEnabled(z.storno);
        setze_editierbar(z.editierbar);
    }
    // A released status of this order is not enough; the fault must confirm a released order as
    // well. Listeners hear neither signal while blockiere_signale is on.
    if (bekannt && z.freigegeben && fstoerung && fstoerung->hat_freigegebenen_auftrag())
        emit auftrag_freigeben_signal();
    else
        emit auftrag_nichtfreigeben_signal();
}

void CAuftragItem::setze_editierbar(bool aeditierbar)
{
    // Ends and feedback times stay inactive whatever the argument says: the ends are computed and
    // the feedback times are only displayed from the order.
    for (CDatumLineEdit2* d : {fende1Edit, fende2Edit, fbeginn3Edit, fende3Edit}) d->setze_aktiv(false);
    fauftragsartAuswahl->setze_aktiv(aeditierbar);
    feinsatzortAuswahl->setze_aktiv(aeditierbar);
    fauftragsnrEdit->setze_aktiv(aeditierbar);
    fgruppennrEdit->setze_aktiv(aeditierbar);
    fbeginn1Edit->setze_aktiv(aeditierbar);
    fbeginn2Edit->setze_aktiv(aeditierbar);
    for (QWidget* w : std::initializer_list<QWidget*>{pBWunschmitarbeiter, fstatnrButton, fstatnrEdit,
                                                      fmitarbeiterbedarfspinBox, fzeitbedarftimeEdit, aktbeginn1Button,
                                                      aktbeginn2Button, fermittelnpushButton})
        w->setEnabled(aeditierbar);
    ftextEdit->setReadOnly(!aeditierbar);
    ftextEdit_2->setReadOnly(true);
}

// The flag is kept even without an order, so that setze_auftrag can apply it later. Unlocking does
// not simply enable everything: zeige_status decides again by status, and a read-only fault stays
// closed.
void CAuftragItem::setze_gesperrt(bool gesperrt)
{
    fgesperrt = gesperrt;
    if (!fauftrag) return;
    const bool alt = fsignale_blockiert;
    blockiere_signale(true);
    zeige_status(gesperrt || (fstoerung && fstoerung->ist_schreibgeschuetzt()));
    fHISTORYButton->setEnabled(true);
    ftextEdit_2->setReadOnly(true);
    // Goes back to the former state instead of false, so a call made while signals are already
    // blocked does not release them early.
    blockiere_signale(alt);
}

// Checks the status again instead of relying on the button state. The item only asks for its
// removal; the receiver of the signal has to carry it out.
void CAuftragItem::entferne_item()
{
    if (!darf_schreiben() || fauftrag->gib_status() != 1) return;
    emit entferne_item_signal(this);
}

void CAuftragItem::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!darf_schreiben() || !aauswahl) return;
    const CQString code = aauswahl->gib_text();
    try {
        if (aauswahl == fauftragsartAuswahl) {
            // If this throws, fauftragsart and the layout keep the former kind, and the handler
            // below is given a function that empties the picker.
            fauftrag->setze_art(code);
            // Has to precede zeige_auftragsart, which selects the layout by it and may trigger
            // zeitbedarfSlot.
            fauftragsart = CAuftrag::gib_art_nummer(code);
            zeige_auftragsart();
        } else if (aauswahl == feinsatzortAuswahl) {
            fauftrag->setze_einsatzort(code);
        } else {
            // Reached only if a further picker is connected to this slot without a branch of its
            // own.
            CQCat::gib_instanz()->error(CQString(QStringLiteral("CAuftragItem.auswahl_geandert_slot line: %1").arg(437)));
        }
    } catch (CFehlerBasis& fehler) {
        fang_auswahl(fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); }, "CAuftragItem", 444,
                     FANG_ERROR);
    }
}

void CAuftragItem::bearbeiterSlot()
{
    if (!darf_schreiben()) return;
    SGewaehlterMitarbeiter m;
    // The right to write is asked again after the selection, since a lock may have been set while
    // it was open.
    if (!waehle_mitarbeiter(this, m) || !darf_schreiben()) return;
    fauftrag->setze_string(CAuftrag::SPALTE_BEARBEITER, m.nummer);
    fauftrag->setze_string(CAuftrag::SPALTE_BEARBEITER_TEXT, m.langname);
    LMnummer->setText(m.nummer);
    LMlangname->setText(m.langname);
}

void CAuftragItem::stationsnrSlot()
{
    if (!darf_schreiben()) return;
    const SAuftragDienste& dienste = gib_auftragdienste();
    // The service may not be registered; the click then has no effect.
    if (!dienste.waehle_arbeitsort) return;
    // The service gets the order itself and enters the place there. A result other than 0 means
    // the labels have to be read again.
    if (dienste.waehle_arbeitsort(this, *fauftrag) != 0) {
        fstatnrEdit->setText(fauftrag->gib_string(CAuftrag::SPALTE_STATIONSNUMMER));
        fstation->setText(fauftrag->gib_string(CAuftrag::SPALTE_STATIONSTEXT));
    }
}

void CAuftragItem::auftragsnrSlot()
{
    if (!darf_schreiben()) return;
    // textChanged fires with each edit of the text, so the order follows the typing and holds
    // intermediate states too.
    fauftrag->setze_string(CAuftrag::SPALTE_SCHALTNUMMER, fauftragsnrEdit->gib_text());
}

void CAuftragItem::gruppenrSlot()
{
    if (!darf_schreiben()) return;
    fauftrag->setze_string(CAuftrag::SPALTE_GRUPPENNUMMER, fgruppennrEdit->gib_text());
}

void CAuftragItem::mitarbeiterbedarfSlot()
{
    if (!darf_schreiben()) return;
    fauftrag->setze_int(CAuftrag::SPALTE_PERSONALBEDARF, fmitarbeiterbedarfspinBox->value());
}

void CAuftragItem::bemerkungSlot()
{
    if (!darf_schreiben()) return;
    fauftrag->setze_string(CAuftrag::SPALTE_HINWEIS, ftextEdit->gib_text());
}

void CAuftragItem::ignoriereEingabenSlot()
{
    signalton();
    if (!fauftrag) return;
    // Without the blocker, putting the text back would raise textChanged and call this slot again.
    const QSignalBlocker sperre(ftextEdit_2);
    ftextEdit_2->setPlainText(fauftrag->gib_string(CAuftrag::SPALTE_NOTIZ));
}

// One duration serves both blocks: with 01:30 it is 5400 seconds, and each end becomes its block's
// begin plus 5400. There is no check of the write permission here because speichere_ende makes it;
// a locked order thus still shows its ends.
void CAuftragItem::zeitbedarfSlot()
{
    if (!fauftrag) return;
    const QTime t = fzeitbedarftimeEdit->time();
    fzeitbedarf = t.hour() * 3600 + t.minute() * 60;
    speichere_ende(1, plus(fauftrag->gib_zeit(CAuftrag::SPALTE_BEGINN1), fzeitbedarf));
    speichere_ende(2, plus(fauftrag->gib_zeit(CAuftrag::SPALTE_BEGINN2), fzeitbedarf));
}

void CAuftragItem::beginn1Slot()
{
    if (!darf_schreiben()) return;
    const CZeitVDN beginn = fbeginn1Edit->gib_zeit();
    fauftrag->setze_zeit(CAuftrag::SPALTE_BEGINN1, beginn);
    // With cause 90 the fault's begin follows its order, except for kind 3. It becomes the earlier
    // of the two begins: with the 10th 08:00 above and the 9th 14:00 below, the fault begins on
    // the 9th at 14:00.
    if (fstoerung->ist_anlass_90() && fauftragsart != 3) {
        const CZeitVDN beginn2 = fauftrag->gib_zeit(CAuftrag::SPALTE_BEGINN2);
        // A second begin at 00:00:00 on the first of a month is treated like an unset one and does
        // not count in the comparison.
        const bool monatsanfang = beginn2.gib_tag() == 1 && beginn2.gib_monat() != 0 && beginn2.gib_stunde() == 0 &&
                                  beginn2.gib_minute() == 0 && beginn2.gib_sekunde() == 0;
        // An unset lower begin leaves the upper one as the fault's begin.
        if (monatsanfang || beginn2.ist_ungueltig())
            fstoerung->setze_ta(beginn);
        else
            fstoerung->setze_ta(beginn2 > beginn ? beginn : beginn2);
    }
    merke_vorgabedatum(beginn);
    // The duration stays the same and the end moves along with the begin.
    speichere_ende(1, plus(beginn, fzeitbedarf));
}

void CAuftragItem::beginn2Slot()
{
    if (!darf_schreiben()) return;
    const CZeitVDN beginn = fbeginn2Edit->gib_zeit();
    fauftrag->setze_zeit(CAuftrag::SPALTE_BEGINN2, beginn);
    merke_vorgabedatum(beginn);
    speichere_ende(2, plus(beginn, fzeitbedarf));
}

// Writes begin and end itself, so the result does not depend on whether setting the edit raises
// date_changed_signal.
void CAuftragItem::setze_beginn_jetzt(int block)
{
    if (!darf_schreiben()) return;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    CDatumLineEdit2* edit = block == 1 ? fbeginn1Edit : fbeginn2Edit;
    edit->setze_wert(jetzt.gib_qdatetime());
    merke_vorgabedatum(jetzt);
    fauftrag->setze_zeit(block == 1 ? CAuftrag::SPALTE_BEGINN1 : CAuftrag::SPALTE_BEGINN2, jetzt);
    speichere_ende(block, plus(jetzt, fzeitbedarf));
}

void CAuftragItem::aktbeginn1Slot() { setze_beginn_jetzt(1); }

void CAuftragItem::aktbeginn2Slot() { setze_beginn_jetzt(2); }

// Derives the begin from the other orders of the fault: the earliest first begin among kinds 1 and
// 2, less two days. With begins on the 10th at 08:00 and the 12th at 06:00 the result is the 8th
// at 08:00.
void CAuftragItem::ermittelnSlot()
{
    if (!darf_schreiben()) return;
    // Keeps beginn1Slot from running on the new value; begin and end are stored explicitly below.
    const QSignalBlocker sperre1(fbeginn1Edit);
    const QSignalBlocker sperre2(fende1Edit);
    CZeitVDN kandidat;
    bool gesetzt = false;
    for (const CAuftrag* a : fstoerung->gib_auftraege()) {
        if (!a) continue;
        const int art = CAuftrag::gib_art_nummer(a->gib_art());
        if (art != 1 && art != 2) continue;
        const CZeitVDN b = a->gib_zeit(CAuftrag::SPALTE_BEGINN1);
        if (!gesetzt || kandidat > b) {
            kandidat = b;
            gesetzt = true;
        }
    }
    // Without a matching order, or if the begin found is unset, the present begin remains
    // untouched.
    if (!gesetzt || kandidat.ist_ungueltig()) return;
    // 172800 seconds are 48 hours.
    const CZeitVDN beginn = plus(kandidat, -172800);
    fbeginn1Edit->setze_wert(beginn.gib_qdatetime());
    fauftrag->setze_zeit(CAuftrag::SPALTE_BEGINN1, beginn);
    speichere_ende(1, plus(beginn, fzeitbedarf));
}

// Needs no write permission, so the history can also be opened for a locked order; zeige_status
// and setze_gesperrt leave its button usable.
void CAuftragItem::historySlot()
{
    if (!fauftrag) return;
    const SAuftragDienste& dienste = gib_auftragdienste();
    if (!dienste.zeige_auftrag_historie) return;
    int nummer = fauftrag->gib_int(CAuftrag::SPALTE_ID);
    dienste.zeige_auftrag_historie(nummer);
}

/*
 * Runs the entry of one quantity record held in fobjekt. Key changes from the filter and edits in
 * the three spin boxes arrive through slots, which store them in the key or in fanzahl, fanzahl1
 * and flaenge and then run pruefe_eingaben. That check sets fstatus, which switches the write
 * buttons and is tested again by schreibe_objekt. Typed values stay in the dialog's fields until
 * schreibe_objekt copies them into fobjekt. The CSV import takes a separate path: it passes the
 * key and user to a job and closes the dialog without writing fobjekt itself.
 */
#include "asset/cnewmengeobject.h"

#include "ui_newmengeobject.h"

#include "asset/cbasismengefilter.h"
#include "asset/cmengeobject.h"
#include "asset/cmengethread.h"
#include "damage/csettingschaden.h"
#include "evaluations/chilfesystem.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocumentFragment>

namespace {

// Marks a count the current object does not use. Such a count skips the zero check and goes into
// the record as this number. flaenge uses the same number as a double, which holds it exactly, so
// comparing it with == is reliable.
constexpr uint32_t NICHT_GESETZT = 99999999u;

void melde_fehler(const QString& text)
{
    QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

}  // namespace

CNewMengeObject::CNewMengeObject(QWidget* parent, const CQString& name, const bool& neu)
    : CDialog(parent, name), form(std::make_unique<Ui::ui_NewmengeObject>()), fneu(neu)
{
    form->setupUi(this);
    initialisiere();
}

// fobjekt is a plain pointer and must be deleted here, while the filter is a child widget that Qt
// deletes with the dialog. The destructor has to stay in this file, because the unique_ptr needs
// the complete Ui type to destroy the form.
CNewMengeObject::~CNewMengeObject() { delete fobjekt; }

QString CNewMengeObject::gib_fett_vorlage() { return CBasismengeFilter::gib_fett_vorlage(); }

// The order matters: fobjekt must exist before the filter is built from it, and the user must be
// read before the first check. The signals of the spin boxes and buttons are connected last, so
// the setup does not trigger their slots.
void CNewMengeObject::initialisiere()
{
    fanzahl = fanzahl1 = NICHT_GESETZT;
    flaenge = 99999999.0;
    fobjekt = new CMengeObject();
    // A new record starts on the default key (this year, no construction
    // year); whether its key is stored already is asked when it is written.
    if (fneu) {
        fobjekt->fschluessel.fnetzschluessel.jahr = static_cast<uint32_t>(QDate::currentDate().year());
        fobjekt->fschluessel.fbjahr = 0;
        fobjekt->setze_beschriftungen();
    }

    ffilter = new CFilterMengeWidget(this, CQString("filter"), *fobjekt, false);
    form->gridLayout->addWidget(ffilter, 1, 0, 1, 6);
    // The filter takes over the place of the placeholder label. The pointer is cleared so that
    // nobody reaches the deleted label through the form.
    delete form->Platzhalterlabel;
    form->Platzhalterlabel = nullptr;
    connect(ffilter, SIGNAL(auswahl_geandert_signal(int)), this, SLOT(filter_slot(int)));
    connect(ffilter, SIGNAL(zeige_anzahl_signal(int, bool, QString)), this,
            SLOT(filter_zeige_slot(int, bool, QString)));

    // With user administration the box is not editable and the name read here is kept for the
    // checks. Without it a name can be typed, so pruefe_eingaben reads the box again each time.
    CSettingSchaden::fuelle_anwender_combobox(1, form->eAnwender);
    form->eAnwender->setEditable(!mit_benutzerverwaltung());
    fanwender = form->eAnwender->currentText().trimmed();

    // The limits must be raised before a value is shown: a spin box clamps to its maximum, so with
    // Qt's default of 99 a stored count of 500 would turn into 99.
    form->anzahlspinBox->setMaximum(99999999);
    form->anzahl1spinBox->setMaximum(99999999);
    form->laengeSpinBox->setMaximum(99999999.0);

    form->bNNWeiter->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
    form->bNNWeiter->setText(QString());
    form->bNNWeiter->setToolTip(tr("Neues Objekt in die Datenbank schreiben, anschließend weiteres Objekt bearbeiten"));
    form->bNNOk->setToolTip(fneu ? tr("Neues Objekt in die Datenbank schreiben")
                                 : tr("Modifiziertes Objekt in die Datenbank schreiben"));

    // All three value rows start hidden and unset; the filter's signal or a loaded record brings
    // up those that are needed.
    zeige_anzahl(false, CQString());
    zeige_anzahl1(false, CQString());
    zeige_laenge(false, CQString());

    form->bImport->setVisible(fneu && ist_menge_kundenversion38());
    pruefe_eingaben();

    connect(form->bImport, SIGNAL(clicked()), this, SLOT(Slot_import()));
    connect(form->bNNOk, SIGNAL(clicked()), this, SLOT(create_object()));
    connect(form->bNNWeiter, SIGNAL(clicked()), this, SLOT(create_objects()));
    connect(form->bNNCancel, SIGNAL(clicked()), this, SLOT(reject()));
    connect(form->anzahlspinBox, SIGNAL(valueChanged(int)), this, SLOT(anzahl_geandert_slot(int)));
    connect(form->anzahl1spinBox, SIGNAL(valueChanged(int)), this, SLOT(anzahl1_geandert_slot(int)));
    connect(form->laengeSpinBox, SIGNAL(valueChanged(double)), this, SLOT(laenge_geandert_slot(double)));
}

// The field is set before the row is shown, because the zeige method copies the field into the
// spin box. Rows the filter does not use are left as they are.
void CNewMengeObject::zeige_werte_des_objekts()
{
    if (ffilter->gib_anzahl_benutzt()) {
        fanzahl = fobjekt->gib_anzahl();
        zeige_anzahl(true, CQString(ffilter->gib_anzahl_text()));
    }
    if (ffilter->gib_anzahl1_benutzt()) {
        fanzahl1 = fobjekt->gib_anzahl1();
        zeige_anzahl1(true, CQString(ffilter->gib_anzahl1_text()));
    }
    if (ffilter->gib_dwert_benutzt()) {
        flaenge = fobjekt->gib_dwert();
        zeige_laenge(true, CQString(ffilter->gib_dwert_text()));
    }
}

bool CNewMengeObject::lade_objekt(int id, const bool& neu)
{
    fneu = neu;
    fid = id;
    // The sign is tested before the cast, which would turn -1 into a huge unsigned id. On failure
    // fneu and fid already hold the new arguments, but the form has not been touched.
    if (id < 0 || !fobjekt->db_lese(static_cast<unsigned int>(id))) return false;
    if (!neu) {
        form->bNNWeiter->hide();
        setWindowTitle(tr("Bearbeiten Objekt aus Mengengerüst"));
    } else {
        // The template's id is not the new record's.
        fid = -1;
    }
    CMengeObject kopie(*fobjekt);
    // The filter must have the key first, since it decides which value rows are in use and with
    // which caption. The record's values follow, and the check comes last so that it judges the
    // final state.
    ffilter->setze_mengeobjekt(kopie, neu);
    zeige_werte_des_objekts();
    pruefe_eingaben();
    return true;
}

// Hiding a row also discards its value, so a count typed for one object class does not end up in a
// record of another that has no such count. Showing it again starts at 0, which a new record's
// check reports as missing. A value already set is kept.
void CNewMengeObject::zeige_anzahl(bool show, const CQString& caption)
{
    if (show) {
        if (fanzahl == NICHT_GESETZT) fanzahl = 0;
        form->fAnzahlLabel->setText(gib_fett_vorlage().replace(QStringLiteral("PLATZHALTER"), caption));
        form->fAnzahlLabel->show();
        form->anzahlspinBox->show();
        // If this changes the box, anzahl_geandert_slot runs at once, stores the same number and
        // repeats the checks.
        form->anzahlspinBox->setValue(static_cast<int>(fanzahl));
    } else {
        fanzahl = NICHT_GESETZT;
        form->fAnzahlLabel->hide();
        form->anzahlspinBox->hide();
    }
}

void CNewMengeObject::zeige_anzahl1(bool show, const CQString& caption)
{
    if (show) {
        if (fanzahl1 == NICHT_GESETZT) fanzahl1 = 0;
        form->fAnzahl1Label->setText(gib_fett_vorlage().replace(QStringLiteral("PLATZHALTER"), caption));
        form->fAnzahl1Label->show();
        form->anzahl1spinBox->show();
        form->anzahl1spinBox->setValue(static_cast<int>(fanzahl1));
    } else {
        fanzahl1 = NICHT_GESETZT;
        form->fAnzahl1Label->hide();
        form->anzahl1spinBox->hide();
    }
}

void CNewMengeObject::zeige_laenge(bool show, const CQString& caption)
{
    if (show) {
        if (flaenge == 99999999.0) flaenge = 0.0;
        form->fLaengelLabel->setText(gib_fett_vorlage().replace(QStringLiteral("PLATZHALTER"), caption));
        form->fLaengelLabel->show();
        form->laengeSpinBox->show();
        form->laengeSpinBox->setValue(flaenge);
    } else {
        flaenge = 99999999.0;
        form->fLaengelLabel->hide();
        form->laengeSpinBox->hide();
    }
}

void CNewMengeObject::setze_status(const CQString& text)
{
    fstatus = text;
    if (text.isEmpty()) {
        form->statuslabel->hide();
        form->bNNOk->setEnabled(true);
        form->bNNWeiter->setEnabled(true);
        return;
    }
    // Escaping comes before the line breaks are replaced; the other way round the inserted tags
    // would be shown as text.
    form->statuslabel->setText(
        QStringLiteral("<html><head/><body><p><span style=\"color:#ff0000;\">%1</span></p></body></html>")
            .arg(QString(text).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"))));
    form->statuslabel->show();
    form->bNNOk->setEnabled(false);
    form->bNNWeiter->setEnabled(false);
}

// The first failing check wins and returns, so one message is shown at a time: user, then key,
// then values. Reaching the end clears the status and enables the write buttons again.
void CNewMengeObject::pruefe_eingaben()
{
    if (!mit_benutzerverwaltung()) fanwender = form->eAnwender->currentText().trimmed();
    if (fanwender.isEmpty()) {
        setze_status(CQString(tr("Angabe für Anwender/Bearbeiter fehlt !")));
        return;
    }
    if (!fobjekt->fschluessel.ist_vollstaendig()) {
        setze_status(CQString(tr("Objektschlüssel unvollständig !")));
        return;
    }
    // Missing values are reported for a record without an id, that is a new one or one made from a
    // template. A stored record being edited may keep a count of 0.
    if (fid == -1) {
        // The caption as the user reads it, without the bold markup.
        const QString fehlt = tr("Fehlende Angabe zu %1 !");
        auto text = [](const QLabel* l) { return QTextDocumentFragment::fromHtml(l->text()).toPlainText(); };
        if (fanzahl != NICHT_GESETZT && fanzahl == 0) {
            setze_status(CQString(fehlt.arg(text(form->fAnzahlLabel))));
            return;
        }
        if (fanzahl1 != NICHT_GESETZT && fanzahl1 == 0) {
            setze_status(CQString(fehlt.arg(text(form->fAnzahl1Label))));
            return;
        }
        // A length is checked against a threshold rather than zero: 0.05 counts as missing, 0.5
        // passes.
        if (flaenge != 99999999.0 && flaenge < 0.1) {
            setze_status(CQString(fehlt.arg(text(form->fLaengelLabel))));
            return;
        }
    }
    setze_status(CQString());
}

// Without this guard a change of the hidden box would overwrite the unset mark, and the number
// would be checked and written for an object that has no count.
void CNewMengeObject::anzahl_geandert_slot(int awert)
{
    if (!ffilter->gib_anzahl_benutzt()) return;
    fanzahl = static_cast<uint32_t>(awert);
    pruefe_eingaben();
}

void CNewMengeObject::anzahl1_geandert_slot(int awert)
{
    if (!ffilter->gib_anzahl1_benutzt()) return;
    fanzahl1 = static_cast<uint32_t>(awert);
    pruefe_eingaben();
}

void CNewMengeObject::laenge_geandert_slot(double awert)
{
    if (!ffilter->gib_dwert_benutzt()) return;
    flaenge = awert;
    pruefe_eingaben();
}

void CNewMengeObject::create_object() { schreibe_objekt(false); }

void CNewMengeObject::create_objects() { schreibe_objekt(true); }

// Modes other than 0 are ignored. The key alone is taken over, so values already typed survive a
// change of the key.
void CNewMengeObject::filter_slot(int ajmode)
{
    if (ajmode != 0) return;
    fobjekt->fschluessel = ffilter->gib_objekt().fschluessel;
    fobjekt->setze_beschriftungen();
    pruefe_eingaben();
}

void CNewMengeObject::filter_zeige_slot(int amode, bool abshow, QString label)
{
    if (amode == 0)
        zeige_anzahl(abshow, CQString(label));
    else if (amode == 1)
        zeige_anzahl1(abshow, CQString(label));
    else if (amode == 2)
        zeige_laenge(abshow, CQString(label));
}

void CNewMengeObject::schreibe_objekt(bool weiter)
{
    if (!fobjekt) return;
    // The buttons are disabled while a check fails.
    if (!fstatus.isEmpty()) return;
    fobjekt->setze_anzahl(fanzahl);
    fobjekt->setze_anzahl1(fanzahl1);
    fobjekt->setze_dwert(flaenge);
    fobjekt->setze_ersteller(CQString(fanwender));
    fobjekt->setze_aktuellanwender(CQString(fanwender));
    if (fneu) {
        // One record per key: a stored key is reported, nothing is written.
        CMengeObject vorhanden(*fobjekt);
        if (vorhanden.db_lese()) {
            // This message keeps the buttons disabled until the next change in the filter or a
            // used value row runs the checks again.
            setze_status(CQString(tr("Objekt ist in der Datenbank bereits vorhanden !")));
            return;
        }
    }
    if (!fobjekt->db_create(fneu)) {
        setze_status(CQString(tr("Das Objekt konnte in der Datenbank nicht angelegt werden!\n%1")
                                  .arg(fobjekt->gib_fehlertext())));
        return;
    }
    // The dialog stays open with key and values unchanged as the start for the next record.
    // Writing again without changing the key ends at the duplicate test above.
    if (weiter) {
        emit update_signal(fobjekt->fschluessel);
        QMessageBox::information(gib_hauptwidget(), gib_programmname(), QStringLiteral("Objekt in Datenbank ergänzt"),
                                 QMessageBox::Ok);
        fid = -1;
        pruefe_eingaben();
        return;
    }
    if (fneu) emit update_signal(fobjekt->fschluessel);
    accept();
}

void CNewMengeObject::Slot_import()
{
    fanwender = form->eAnwender->currentText().trimmed();
    if (fanwender.isEmpty()) {
        const QString text = tr("Angabe für Anwender/Bearbeiter fehlt !");
        setze_status(CQString(text));
        melde_fehler(text);
        return;
    }
    fobjekt->fschluessel = ffilter->gib_objekt().fschluessel;
    fobjekt->setze_beschriftungen();
    if (fobjekt->fschluessel.fnetzschluessel.evunummer.isEmpty()) {
        melde_fehler(tr("Die Angabe eines Netzbetreibers ist erforderlich!"));
        return;
    }
    const QString frage = tr("ACHTUNG! Möglicherweise bereits vorhandene Mengenerüste") + QLatin1Char('\n') +
                          tr("werden beim Import überschrieben.") + QStringLiteral("\n\n") +
                          tr("Weiter mit Datenimport?");
    // Abort is the default button, so pressing Enter does not start the overwriting import.
    if (QMessageBox::question(this, tr("Import - bereits vorhandene Daten werden überschrieben"), frage,
                              QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Abort) != QMessageBox::Yes)
        return;
    const QString start = QDir::current().absolutePath() + QString(gib_pfad_trenner());
    const QString datei = QFileDialog::getOpenFileName(this, tr("Datei mit Mengengerüsten auswählen"), start,
                                                       tr("Mengengerüst (*.csv)"));
    // The path is empty when the file selection was cancelled; nothing has been changed in the
    // database by then.
    if (datei.isEmpty()) return;
    zeige_statusmeldung(CQString(QCoreApplication::translate("", "Mengengerüst importieren")), 99999999);
    const int jahr = starte_mengenjob(fobjekt, fanwender, datei, MENGE_JOB_IMPORT);
    zeige_statusmeldung(CQString(), 99999999);
    // k is a reference, so this changes the key of fobjekt itself, which is acceptable as the
    // dialog closes right after. The emitted key keeps the chosen network operator and takes the
    // year returned by the job; the parts set here to fixed numbers no longer reflect the entry.
    CBasisMengeKey& k = fobjekt->fschluessel;
    k.fnetzschluessel.jahr = static_cast<uint32_t>(jahr);
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(20);
    k.fclass = k.fsubclass = k.ftyp1 = k.ftyp2 = 999;
    k.fbjahr = 0;
    emit update_signal(k);
    accept();
}

void CNewMengeObject::Slot_Hilfe()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString("mengengeruest"));
}

#include "zevav/entry/customer24/chuvantostoerungimpl.h"

#include "zevav/entry/customer24/ceinbauortliste.h"
#include "zevav/entry/customer24/huvanto_gemeinden.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/orders/cauftragcontainerwidget.h"
#include "zevav/entry/orders/cauftragheader.h"
#include "zevav/entry/stoerung_bearbeitung.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/verantwortliche.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/pixmaps.h"
#include "users/rechte/cmitarbeiter.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextEdit>

#include <memory>
#include <ostream>

namespace {

const int NICHT_GESETZT = 99999999;

QDateTime jahresende(int jahr) { return QDateTime(QDate(jahr, 12, 31), QTime(23, 59, 59)); }

// The fault's VDN-relevant stages longer than one second.
int zaehle_unterbrechungen(const CStoerung& st)
{
    int anzahl = 0;
    for (const CVersorgungsstufen* stufe : st.gib_versorgungsstufen())
        if (stufe && stufe->ist_vdnrelevant() && stufe->gib_dauer_sekunden() > 1) ++anzahl;
    return anzahl;
}

// The latest end among the stages with valid begin and end; invalid when
// there is none.
CZeitVDN gib_letztes_unterbrechungsende(const CStoerung& st)
{
    CZeitVDN letztes;
    bool gefunden = false;
    for (const CVersorgungsstufen* stufe : st.gib_versorgungsstufen()) {
        if (!stufe || stufe->gib_beginn_direkt().ist_ungueltig() || stufe->gib_ende_direkt().ist_ungueltig()) continue;
        if (!gefunden || letztes < stufe->gib_ende_direkt()) letztes = stufe->gib_ende_direkt();
        gefunden = true;
    }
    return letztes;
}

bool ist_anlass_90(const CStoerung& st) { return st.gib_anlass() == 90; }

int spannungsklasse(const CStoerung& st)
{
    if (st.ist_niederspannung()) return 1;
    if (st.ist_mittelspannung()) return 2;
    return 3;
}

QString text_der_zeile(const QList<QPair<const char*, bool>>& zeilen)
{
    QString html = QStringLiteral("<table>");
    for (const auto& z : zeilen)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(z.first), z.second ? QStringLiteral("ok") : QStringLiteral("fehlt"));
    return html + QStringLiteral("</table>");
}

}  // namespace

CHUVANTOStoerungImpl::CHUVANTOStoerungImpl(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    setAttribute(Qt::WA_DeleteOnClose);
    fform.setupUi(this);
    richte_ein();
}

CHUVANTOStoerungImpl::~CHUVANTOStoerungImpl()
{
    if (fstoerung && !fdefekt) {
        if (fstoerung->feingabe_anlass == fform.fanlassAuswahl->gib_eingabeinterface()) fstoerung->feingabe_anlass = nullptr;
        if (fstoerung->feingabe_auswirkung == fform.fstoerauswirkBAuswahl->gib_eingabeinterface())
            fstoerung->feingabe_auswirkung = nullptr;
    }
    // The fault keeps no display of this tab.
    if (fstoerung) {
        for (CSSInterface* s : {fstatus_beginn, fstatus_ende, fstatus_beginn_ext, fstatus_ende_ext})
            if (fstoerung->gib_statusanzeige() == s) fstoerung->setze_statusanzeige(nullptr);
    }
    delete fbericht;
    delete fstatus_beginn;
    delete fstatus_ende;
    delete fstatus_beginn_ext;
    delete fstatus_ende_ext;
    delete fauswahlliste;
    delete fgemeindetabelle;
}

void CHUVANTOStoerungImpl::richte_ein()
{
    blockiere_signale(true);
    fform.fTAEdit->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fform.fTAEdit->setze_pflicht(true);
    fform.fendeEdit2->setze_pflicht(false);
    const QIcon uhr = gib_icon(CQString("common_uhr"), true);
    fform.aktzeitButton->setText(QString());
    fform.aktzeitButton->setIcon(uhr);
    fform.aktendeButton->setIcon(uhr);

    fform.tableView->hide();
    fform.gridLayout->removeWidget(fform.tableView);
    fgemeindetabelle = new CQTableView(this, 1);
    fgemeindetabelle->setObjectName(QStringLiteral("fgemeindetabelle"));
    fform.gridLayout->addWidget(fgemeindetabelle, 7, 0, 1, 6);
    fgemeindetabelle->setze_rechtsklick_klickt(true);
    fgemeindetabelle->setToolTip(tr("Rechte Maustaste: Gemeinde aus Liste entfernen"));
    fgemeindetabelle->horizontalHeader()->setStretchLastSection(true);
    fgemeindetabelle->horizontalHeader()->hide();
    fgemeindetabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fgemeindetabelle->setMaximumHeight(100);
    fgemeindetabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgemeindetabelle->setze_spaltenbreiten();

    connect(fform.fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CHUVANTOStoerungImpl::auswahl_geandert_slot);
    connect(fform.fstoerauswirkBAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CHUVANTOStoerungImpl::auswahl_geandert_slot);
    connect(fform.fTAEdit, &CDatumLineEdit2::date_changed_signal, this, &CHUVANTOStoerungImpl::time_changed_slot);
    connect(fform.aktzeitButton, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::aktuellezeit_slot);
    connect(fform.fendeEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CHUVANTOStoerungImpl::endetime_changed_slot);
    connect(fform.aktendeButton, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::aktuelleendezeit_slot);
    connect(fform.pBVerantwortlicher, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::verantwortlicher_slot);
    connect(fform.addlineButton, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::gemeine_hinzu_slot);
    connect(fform.SendeBeginn, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::sendebeginn_slot);
    connect(fform.SendeEndeExt, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::sendeende_ext_slot);
    connect(fform.SendeBeginnExt, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::sendebeginn_ext_slot);
    connect(fform.SendeEnde, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::sendeende_slot);
    connect(fform.ftextEdit, &QTextEdit::textChanged, this, &CHUVANTOStoerungImpl::update_kommentar);
    connect(fgemeindetabelle, &QAbstractItemView::clicked, this, &CHUVANTOStoerungImpl::tabrowSelected);

    fstatus_beginn = new CSSInterface(fform.textBeginngesendet);
    fstatus_ende = new CSSInterface(fform.textEndegesendet);
    fstatus_beginn_ext = new CSSInterface(fform.textBeginngesendetExt);
    fstatus_ende_ext = new CSSInterface(fform.textEndegesendetExt);
    blockiere_signale(false);
}

void CHUVANTOStoerungImpl::blockiere_signale(bool blockieren)
{
    fsignale_blockiert = blockieren;
    blockSignals(blockieren);
    fform.ftextEdit->blockSignals(blockieren);
    fform.fanlassAuswahl->blockSignals(blockieren);
    fform.fstoerauswirkBAuswahl->blockSignals(blockieren);
    fform.fTAEdit->blockiere_signale(blockieren);
    fform.fendeEdit2->blockiere_signale(blockieren);
}

bool CHUVANTOStoerungImpl::ist_editierbar() const
{
    return fstoerung && feditierbar && !fstoerung->ist_schreibgeschuetzt();
}

bool CHUVANTOStoerungImpl::ist_gespeichert() const
{
    if (!fstoerung) return false;
    const int id = fstoerung->gib_iddatenbank();
    return id >= 0 && id != NICHT_GESETZT;
}

void CHUVANTOStoerungImpl::setze_editierbar(bool aeditierbar)
{
    feditierbar = aeditierbar;
    if (!fstoerung) return;
    aktualisiere_beginn();
    pruefe_vollstaendigkeit();
}

void CHUVANTOStoerungImpl::setze_beginnfeld()
{
    const int jahr = static_cast<int>(fstoerung->gib_jahr());
    fform.fTAEdit->setze_jahr(fstoerung->gib_ta(), CQString(QString::number(jahr)));
    fform.fTAEdit->setze_maximum(jahresende(jahr));
}

void CHUVANTOStoerungImpl::setze_stoerung(CStoerung* astoerung, CErfassungsform* aformular)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(CQString(QStringLiteral("CHUVANTOStoerungImpl:: astoerung == NULL \t\tline:%1").arg(142)));
        return;
    }
    fstoerung = astoerung;
    fformular = aformular;
    setze_wartecursor(true);
    blockiere_signale(true);
    const std::pair<CSSInterface*, CQString> stati[] = {
        {fstatus_beginn, fstoerung->gib_murvask_kuppel()},
        {fstatus_ende, fstoerung->gib_murvask_ortung()},
        {fstatus_beginn_ext, fstoerung->gib_murvask_erddauer()},
        {fstatus_ende_ext, fstoerung->gib_murvask_fehlbedienung_text()}};
    for (const auto& s : stati)
        if (!s.second.isEmpty()) s.first->zeige_sendestatus(s.second);

    const bool schema_a = fstoerung->ist_erfassungsmodus_normal();
    fform.fanlassAuswahl->setze_infobasis(
        finde_infobasis(CQString(schema_a ? "Stoerungsanlass_A" : "Stoerungsanlass_B")));
    fstoerung->feingabe_anlass = fform.fanlassAuswahl->gib_eingabeinterface();
    fform.fanlassAuswahl->setze_eingabemodus(false);
    fform.fstoerauswirkLabel->setVisible(!schema_a);
    fform.fstoerauswirkBAuswahl->setVisible(!schema_a);
    if (!schema_a) {
        fform.fstoerauswirkBAuswahl->setze_infobasis(finde_infobasis(CQString("Stoerungsauswirkung")));
        fstoerung->feingabe_auswirkung = fform.fstoerauswirkBAuswahl->gib_eingabeinterface();
        fform.fstoerauswirkBAuswahl->setze_eingabemodus(false);
    }
    setze_beginnfeld();
    setze_endezeit();

    if (fstoerung->gib_verantwortlicher_bez().isEmpty() && gib_vorgabe_verantwortlicher()) {
        const int klasse = spannungsklasse(*fstoerung);
        fstoerung->setze_murvask_meldestelle(gib_verantwortlichen_vorgabe(klasse, 1));
        fstoerung->setze_verantwortlicher_bez(gib_verantwortlichen_vorgabe(klasse, 2));
        fstoerung->setze_verantwortlicher_tel(gib_verantwortlichen_vorgabe(klasse, 3));
    }
    fform.LVerantwortlicher->setText(fstoerung->gib_verantwortlicher_bez());
    fform.ftextEdit->setPlainText(fstoerung->gib_bemerkung());
    aktualisiere_beginn();
    CHUVANTO_gemeinden::gib_stoerungsgemeinden(fstoerung->gib_iddatenbank(), fgemeindetabelle);
    setze_wartecursor(false);
    blockiere_signale(false);

    fform.fanlassAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_anlass_text())));
    if (!schema_a)
        fform.fstoerauswirkBAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_auswirkung_code())));
    if (ist_anlass_90(*fstoerung) && fformular) {
        bool aus = false;
        fformular->setze_vdnrelevant(aus);
    }
    zeige_bezirk();
    pruefe_vollstaendigkeit();
}

bool CHUVANTOStoerungImpl::aktualisiere(bool anzeigen)
{
    bool ergebnis = false;
    if (!fstoerung) return false;
    if (anzeigen) {
        faktualisiert = true;
        blockiere_signale(true);
        setze_beginnfeld();
        setze_endezeit();
        const bool schema_a = fstoerung->ist_erfassungsmodus_normal();
        fstoerung->feingabe_anlass = fform.fanlassAuswahl->gib_eingabeinterface();
        fform.fanlassAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_anlass_text())));
        if (!schema_a) {
            fstoerung->feingabe_auswirkung = fform.fstoerauswirkBAuswahl->gib_eingabeinterface();
            fform.fstoerauswirkBAuswahl->setze_text(
                CQString(QString::fromStdString(fstoerung->gib_auswirkung_code())));
        }
        {
            const QSignalBlocker sperre(fform.ftextEdit);
            fform.ftextEdit->setPlainText(fstoerung->gib_bemerkung());
        }
        zeige_bezirk();
        if (ist_anlass_90(*fstoerung) && fformular) {
            bool aus = false;
            fformular->setze_vdnrelevant(aus);
        }
        blockiere_signale(false);
    } else {
        if (faktualisiert) {
            update_kommentar();
            ergebnis = true;
        }
        faktualisiert = false;
    }
    pruefe_vollstaendigkeit();
    return ergebnis;
}

void CHUVANTOStoerungImpl::aktualisiere_zeiten() { aktualisiere_beginn(); }

void CHUVANTOStoerungImpl::aktualisiere_beginn()
{
    if (!fstoerung) return;
    fform.aktzeitButton->setEnabled(ist_editierbar() &&
                                    QDate::currentDate().year() == static_cast<int>(fstoerung->gib_jahr()));
    setze_endezeit();
}

void CHUVANTOStoerungImpl::setze_endezeit()
{
    if (!fstoerung) return;
    const bool vorher = fsignale_blockiert;
    blockiere_signale(true);
    const int jahr = static_cast<int>(fstoerung->gib_jahr());
    const std::string wirkung = fstoerung->gib_auswirkung_code();
    const bool nach_regel = fstoerung->ist_erfassungsmodus_normal() || wirkung == "1" || wirkung == "3";
    const CZeitVDN letztes = gib_letztes_unterbrechungsende(*fstoerung);
    const bool abgeleitet = nach_regel && zaehle_unterbrechungen(*fstoerung) > 0 && !letztes.ist_ungueltig();
    CZeitVDN ende;
    if (abgeleitet) {
        ende = letztes;
    } else {
        ende = fstoerung->gib_te();
        const CZeitVDN& beginn = fstoerung->gib_ta();
        if (!beginn.ist_ungueltig() && (ende.ist_ungueltig() || ende < beginn)) ende = beginn;
    }
    if (ist_editierbar()) fstoerung->setze_te(ende);
    fform.fendeEdit2->setze_jahr(ende, CQString(QString::number(jahr)));
    fform.fendeEdit2->setze_maximum(jahresende(jahr));
    const bool frei = !abgeleitet && ist_editierbar();
    fform.fendeEdit2->setEnabled(frei);
    fform.aktendeButton->setEnabled(frei);
    pruefe_vollstaendigkeit();
    blockiere_signale(vorher);
}

void CHUVANTOStoerungImpl::time_changed_slot()
{
    if (fdefekt || !ist_editierbar()) return;
    try {
        const CZeitVDN zeit = fform.fTAEdit->gib_zeit();
        fstoerung->setze_ta(zeit);
        merke_vorgabedatum(zeit);
    } catch (...) {
        fdefekt = true;
    }
    pruefe_vollstaendigkeit();
}

void CHUVANTOStoerungImpl::endetime_changed_slot(bool)
{
    if (fdefekt || !ist_editierbar()) return;
    try {
        const CZeitVDN zeit = fform.fendeEdit2->gib_zeit();
        fstoerung->setze_te(zeit);
        merke_vorgabedatum(zeit);
        setze_endezeit();
    } catch (...) {
        fdefekt = true;
    }
    pruefe_vollstaendigkeit();
}

void CHUVANTOStoerungImpl::aktuellezeit_slot()
{
    if (!ist_editierbar()) return;
    try {
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        const int jahr = static_cast<int>(fstoerung->gib_jahr());
        fform.fTAEdit->setze_jahr(jetzt, CQString(QString::number(jahr)));
        fform.fTAEdit->setze_maximum(jahresende(jahr));
        merke_vorgabedatum(jetzt);
    } catch (...) {
        fdefekt = true;
        return;
    }
    // The edit's own report may not come for a value set by program.
    time_changed_slot();
}

void CHUVANTOStoerungImpl::aktuelleendezeit_slot()
{
    if (!ist_editierbar()) return;
    try {
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        const int jahr = static_cast<int>(fstoerung->gib_jahr());
        fform.fendeEdit2->setze_jahr(jetzt, CQString(QString::number(jahr)));
        fform.fendeEdit2->setze_maximum(jahresende(jahr));
        merke_vorgabedatum(jetzt);
    } catch (...) {
        fdefekt = true;
        return;
    }
    endetime_changed_slot(true);
}

void CHUVANTOStoerungImpl::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (fdefekt || !ist_editierbar() || !aauswahl) return;
    const CQString code = aauswahl->gib_text();
    const std::string text = code.isEmpty() ? std::string() : code.toUtf8().toStdString();
    try {
        if (aauswahl == fform.fanlassAuswahl) {
            fstoerung->setze_anlass(text, false);
            if (ist_anlass_90(*fstoerung) && fformular) {
                bool aus = false;
                fformular->setze_vdnrelevant(aus);
            }
        } else if (aauswahl == fform.fstoerauswirkBAuswahl) {
            fstoerung->setze_auswirkung_code(text, false);
        } else {
            CQCat::gib_instanz()->error(
                CQString(QStringLiteral("CHUVANTOStoerungImpl.auswahl_geandert_slot line: %1").arg(277)));
        }
    } catch (CFehlerBasis& fehler) {
        fang_auswahl(fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); },
                     "CHUVANTOStoerungImpl", 287);
        pruefe_vollstaendigkeit();
        return;
    } catch (...) {
        fdefekt = true;
        return;
    }
    aktualisiere_auftragsknoepfe();
    pruefe_vollstaendigkeit();
}

void CHUVANTOStoerungImpl::aktualisiere_auftragsknoepfe()
{
    // The job-order header lives in the job-order container of the entry
    // form this tab belongs to.
    auto* form = dynamic_cast<CStoerungserfassungWidgetImpl*>(fformular);
    if (!form) return;
    auto* container = form->findChild<CAuftragContainerWidget*>(QStringLiteral("CAuftragContainerWidget"));
    if (container && container->gib_header()) container->gib_header()->aktualisiere_knoepfe();
}

void CHUVANTOStoerungImpl::verantwortlicher_slot()
{
    if (!ist_editierbar()) return;
    CQString bereich = gib_text_einstellung("/HUVANTO/Bereichsauswahl_1");
    if (bereich.isEmpty()) bereich = CQString("Netzleitstelle");
    auto dialog = std::make_unique<CMitarbeiterauswahl>(this, CQString("CMitarbeiterauswahl"), bereich, true);
    if (dialog->exec() != QDialog::Accepted) return;
    const CMitarbeiter* mitarbeiter = dialog->gib_gewaehlten_mitarbeiter();
    if (!mitarbeiter) return;
    const CQString anzeige = mitarbeiter->gib_anzeigename();
    const CQString telefon = mitarbeiter->gib_string(85);
    const CQString kennung = mitarbeiter->gib_string(81);
    fstoerung->setze_verantwortlicher_bez(anzeige);
    fstoerung->setze_verantwortlicher_tel(telefon);
    fstoerung->setze_murvask_meldestelle(kennung);
    fform.LVerantwortlicher->setText(anzeige);
    if (gib_vorgabe_verantwortlicher()) {
        switch (spannungsklasse(*fstoerung)) {
        case 1: speichere_verantwortlichen_ns(kennung, anzeige, telefon); break;
        case 2: speichere_verantwortlichen_ms(kennung, anzeige, telefon); break;
        default: speichere_verantwortlichen_hs(kennung, anzeige, telefon); break;
        }
    }
    if (!fstoerung->pruefe_anlass_kategorie() && !ist_anlass_90(*fstoerung)) {
        fstoerung->setze_vadromitarbeiter(anzeige);
        fstoerung->setze_vadrouebergriff(kennung);
        fstoerung->setze_vadrofomess(telefon);
    }
}

void CHUVANTOStoerungImpl::update_kommentar()
{
    if (!ist_editierbar()) return;
    CQString text(fform.ftextEdit->toPlainText());
    const int grenze = gib_settings_wert(CQString("Mssql/MemoLimit")).toInt();
    if (gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber")) == eMSSQL && grenze > 0 &&
        text.length() > grenze) {
        CQMessageBox::warning(this, CQString(tr("Bemerkungstext")),
                              CQString(tr("Max. Textlänge begrenzt auf %1 Zeichen").arg(grenze)), QMessageBox::Ok);
        text = CQString(text.left(grenze));
        const QSignalBlocker sperre(fform.ftextEdit);
        fform.ftextEdit->setPlainText(text);
    }
    fstoerung->setze_bemerkung(text);
    if (fformular) fformular->zeige_bemerkung();
}

void CHUVANTOStoerungImpl::pruefe_vollstaendigkeit()
{
    QPushButton* knoepfe[] = {fform.SendeBeginn, fform.SendeBeginnExt, fform.SendeEnde, fform.SendeEndeExt};
    if (!ist_editierbar()) {
        for (QPushButton* k : knoepfe) k->setEnabled(false);
        return;
    }
    const bool ns = fstoerung->ist_niederspannung();
    const bool einbauort = !fstoerung->gib_suldrakkeyuw().isEmpty();
    const bool anlass = !fstoerung->gib_anlass_text().empty();
    const bool auswirkung = ns || fstoerung->gib_auswirkung() != NICHT_GESETZT;
    const bool verantwortlich = !fstoerung->gib_murvask_meldestelle().isEmpty();
    const bool gemeinde = fgemeindetabelle->model()->rowCount() > 0;
    const bool beginn = !fstoerung->gib_ta().ist_ungueltig() && fform.fTAEdit->ist_gueltig();
    const bool ende = !fstoerung->gib_te().ist_ungueltig() && fform.fendeEdit2->ist_gueltig();
    const bool basis = einbauort && anlass && auswirkung && verantwortlich && gemeinde;
    const bool beginn_ok = basis && beginn;
    const bool ende_ok = basis && ende;
    fform.SendeBeginn->setEnabled(beginn_ok);
    fform.SendeBeginnExt->setEnabled(beginn_ok);
    fform.SendeEnde->setEnabled(ende_ok);
    fform.SendeEndeExt->setEnabled(ende_ok);
    using SZeile = QPair<const char*, bool>;
    QList<SZeile> zeilen{{"Einbauort", einbauort}, {"Anlass A", anlass}};
    if (!ns) zeilen << SZeile("Auswirkung B", auswirkung);
    zeilen << SZeile("Verantwortlicher", verantwortlich) << SZeile("Netzgemeinde", gemeinde)
           << SZeile("Beginn TA", beginn);
    fform.SendeBeginn->setToolTip(beginn_ok ? QString() : text_der_zeile(zeilen));
    fform.SendeEnde->setToolTip(ende_ok ? QString() : tr("Zeitpunkt Störungsende fehlt"));
}

void CHUVANTOStoerungImpl::zeige_bezirk()
{
    if (!fstoerung) return;
    const CQString bezirk = CHUVANTO_gemeinden::gib_bezirk(fstoerung->gib_vadroideinsatz());
    fform.textBezirk->setText(bezirk.isEmpty() ? QString() : tr("Bezirk: ") + QString(bezirk));
}

void CHUVANTOStoerungImpl::loesche_gemeinden()
{
    if (fgemeindetabelle) fgemeindetabelle->loesche_alle_zeilen();
}

// ---- notices

void CHUVANTOStoerungImpl::sendebeginn_slot() { sende_meldung(0); }
void CHUVANTOStoerungImpl::sendeende_slot() { sende_meldung(1); }
void CHUVANTOStoerungImpl::sendebeginn_ext_slot() { sende_meldung(2); }
void CHUVANTOStoerungImpl::sendeende_ext_slot() { sende_meldung(3); }

void CHUVANTOStoerungImpl::sende_meldung(int art)
{
    if (!ist_editierbar() || art < 0 || art > 3) return;
    update_kommentar();
    setze_wartecursor(true);
    const CQString fehler =
        CSessionVars::gib_instanz().ist_client_modus() ? erfassung::schreibe(*fstoerung, false) : CQString();
    setze_wartecursor(false);
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        CQCat::gib_instanz()->error(CQString(QStringLiteral("CStoerungserfassungWidgetImpl::") +
                                             tr("Fehler beim Schreiben in DB")));
        zeige_protokollfenster();
        CQMessageBox::critical(this, gib_programmname(), CQString(tr("Fehler beim Schreiben in DB")), QMessageBox::Ok);
    }
    const auto netz = fstoerung->gib_ggdatensatz();
    const QString empfaengertext = netz ? QString(netz->gib_betriebsstuetzpunkt()) : QString();
    const QString intern = empfaengertext.section(QLatin1Char('#'), 0, 0);
    const QString extern_ = empfaengertext.section(QLatin1Char('#'), 1, 1);
    struct SArt {
        CSSInterface* status;
        const char* vorlage;
        const char* aktion;
        bool extern_;
    };
    const SArt arten[] = {{fstatus_beginn, "sbeginn_mailbody.txt", "smtp_beginn", false},
                          {fstatus_ende, "sende_mailbody.txt", "smtp_ende", false},
                          {fstatus_beginn_ext, "sext_beginn_mailbody.txt", "smtp_beginn_ext", true},
                          {fstatus_ende_ext, "sext_ende_mailbody.txt", "smtp_ende_ext", true}};
    const SArt& a = arten[art];
    fstoerung->setze_statusanzeige(a.status);
    CBerichtParameter aktionen;
    aktionen[CQString("huvanto_aktion")] = CQString(a.vorlage);
    aktionen[CQString("automatische_aktion")] = CQString(a.aktion);
    setze_einstellung_wert("/Privat/MapiToPresse", CQString(a.extern_ ? extern_ : intern));
    delete fbericht;
    fbericht = new CIXmlBericht(gib_hauptwidget(), CQString("dummy"), false);
    fbericht->sende_stoerungsmail(fstoerung, aktionen, CQString("dummy"), CQString(), CQString());
}

// ---- municipalities

void CHUVANTOStoerungImpl::gemeine_hinzu_slot()
{
    if (!fstoerung || !ist_editierbar()) return;
    CQString bezirk =
        CEinbauortliste::gib_einbauort_gebiet(CQString(QString::number(fstoerung->gib_vadroideinsatz()))).fnetzbezirk;
    if (bezirk.isEmpty()) bezirk = CQString("-1");
    if (!fauswahlliste) {
        fauswahlliste = new CHUVANTOAuswahlListe(this, CQString("gemeindeliste"), Qt::WindowFlags());
        fauswahlliste->setWindowTitle(tr("Auswahl einer Gemeinde"));
        fauswahlliste->form.ffilterLabel->setText(tr("Netzbezirk:"));
        fauswahlliste->form.cfilterBox->addItems(CHUVANTO_gemeinden::gib_netzbezirksliste());
        connect(fauswahlliste->form.cfilterBox, QOverload<int>::of(&QComboBox::activated), this,
                &CHUVANTOStoerungImpl::Filter);
        connect(fauswahlliste->form.pokButton, &QPushButton::clicked, this, &CHUVANTOStoerungImpl::auswahl_uebernehmen);
        CQTableView* t = fauswahlliste->ftabelle;
        t->loesche_alles();
        for (const char* kopf : {"VID", "Gemeinde", "Bezirk"}) t->fuege_spalte_an(CQString(kopf), -1);
        t->setze_tooltip(CQString(tr("Gemeinde zum Übernehmen anklicken")));
        t->setSelectionMode(QAbstractItemView::ExtendedSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(t, &QAbstractItemView::clicked, this, &CHUVANTOStoerungImpl::additemSelected);
        connect(t, &CQTableView::returnPressed, this, &CHUVANTOStoerungImpl::auswahl_uebernehmen);
    }
    fauswahlliste->form.cfilterBox->setze_aktuellen_text(bezirk);
    zeige_auswahl(bezirk);
    if (ist_gespeichert() && CHUVANTO_gemeinden::ist_stoerungsgemeinde_vid(fstoerung->gib_iddatenbank(), 0)) {
        entferne_stoerungsgemeinden_und_liste();
        // Without a municipality no notice may go.
        pruefe_vollstaendigkeit();
    }
}

void CHUVANTOStoerungImpl::zeige_auswahl(const CQString& bezirk)
{
    fauswahlliste->show();
    CHUVANTO_gemeinden::gib_gemeinden(bezirk, fauswahlliste->ftabelle);
    fauswahlliste->ftabelle->setze_sortierindikator(0);
    const QSize mindest = minimumSizeHint();
    fauswahlliste->resize(qMax(120, mindest.width()), qMax(250, mindest.height()));
}

void CHUVANTOStoerungImpl::Filter()
{
    if (!fauswahlliste) return;
    zeige_auswahl(CQString(fauswahlliste->form.cfilterBox->currentText()));
}

void CHUVANTOStoerungImpl::entferne_stoerungsgemeinden_und_liste()
{
    fgemeindetabelle->loesche_alle_zeilen();
    CHUVANTO_gemeinden::entferne_alle_stoerungsgemeinden(fstoerung->gib_iddatenbank());
}

void CHUVANTOStoerungImpl::auswahl_uebernehmen()
{
    if (!fauswahlliste) return;
    fauswahlliste->hide();
    if (!ist_editierbar()) return;
    if (!ist_gespeichert()) {
        signalton();
        pruefe_vollstaendigkeit();
        return;
    }
    CQTableView* t = fauswahlliste->ftabelle;
    const int id = fstoerung->gib_iddatenbank();
    const CQString bezirk = CHUVANTO_gemeinden::gib_bezirk(fstoerung->gib_vadroideinsatz());
    QItemSelectionModel* auswahl = t->selectionModel();
    for (int zeile = 0; zeile < t->model()->rowCount(); ++zeile) {
        if (!auswahl || !auswahl->isRowSelected(zeile, QModelIndex())) continue;
        const int vid = t->gib_zellwert(zeile, 0).toString().toInt();
        const CQString name(t->gib_zellwert(zeile, 1).toString());
        if (vid == 0) entferne_stoerungsgemeinden_und_liste();
        CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(id, fgemeindetabelle, vid, name, bezirk);
        if (vid == 0) return;
    }
    pruefe_vollstaendigkeit();
}

void CHUVANTOStoerungImpl::additemSelected(const QModelIndex&)
{
    if (!fauswahlliste || !ist_editierbar()) return;
    if (!ist_gespeichert()) {
        signalton();
        pruefe_vollstaendigkeit();
        return;
    }
    CQTableView* t = fauswahlliste->ftabelle;
    QItemSelectionModel* auswahl = t->selectionModel();
    for (int zeile = 0; zeile < t->model()->rowCount(); ++zeile) {
        if (!auswahl || !auswahl->isRowSelected(zeile, QModelIndex())) continue;
        if (t->gib_zellwert(zeile, 0).toString().toInt() != 0) continue;
        fauswahlliste->hide();
        entferne_stoerungsgemeinden_und_liste();
        CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(fstoerung->gib_iddatenbank(), fgemeindetabelle, 0,
                                                       CQString(t->gib_zellwert(zeile, 1).toString()),
                                                       CHUVANTO_gemeinden::gib_bezirk(fstoerung->gib_vadroideinsatz()));
        return;
    }
    pruefe_vollstaendigkeit();
}

void CHUVANTOStoerungImpl::tabrowSelected(const QModelIndex&)
{
    if (!ist_editierbar() || !fgemeindetabelle->ist_rechte_maustaste()) return;
    auto* menue = new CQMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    QAction* entfernen = menue->addAction(gib_icon_minicross(), tr("Entfernen"));
    entfernen->setStatusTip(tr("Entfernen Gemeinde"));
    entfernen->setToolTip(tr("Gemeinde aus der Liste entfernen"));
    connect(entfernen, &QAction::triggered, this, &CHUVANTOStoerungImpl::deleteObjectItem);
    menue->popup(fgemeindetabelle->gib_kontextposition());
}

void CHUVANTOStoerungImpl::deleteObjectItem()
{
    if (!ist_editierbar()) return;
    QItemSelectionModel* auswahl = fgemeindetabelle->selectionModel();
    for (int zeile = 0; auswahl && zeile < fgemeindetabelle->model()->rowCount(); ++zeile) {
        if (!auswahl->isRowSelected(zeile, QModelIndex())) continue;
        const CQString name(fgemeindetabelle->gib_zellwert(zeile, 0).toString());
        CHUVANTO_gemeinden::entferne_stoerungsgemeinde(fstoerung->gib_iddatenbank(), name);
        const QModelIndex quelle =
            fgemeindetabelle->gib_sortiermodell()->mapToSource(fgemeindetabelle->model()->index(zeile, 0));
        fgemeindetabelle->entferne_zeile(quelle.row());
        break;
    }
    pruefe_vollstaendigkeit();
}

void registriere_huvanto_mailseite()
{
    gib_erfassungsseiten().erzeuge_mailseite = [](QWidget* eltern, CErfassungsform* form) -> CErfassungsseite* {
        auto* seite = new CHUVANTOStoerungImpl(eltern, CQString("TabHUVANTO"));
        seite->fformular = form;
        return seite;
    };
}

// The gas fault form: display of a record, its pages and header, taking
// pending input into the record, the header indicators and the callbacks of
// the pages.
#include "gas/forms/cgasstoerungerfassungwidget.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/forms/gasstoerungsformular_intern.h"
#include "gas/model/cgasdokument.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/documents/cdocument.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/zeittexte.h"
#include "sektor/sektor_dienste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace gasstoerungsformular;
using S = EGasStoerungsseite;

namespace gasstoerungsformular {

// The setting has three states. Unset yields vorgabe, while a stored false wins even over a
// default of true; "/Privat/Meldungen" is read with default true, so the message pages stay on
// until the setting is explicitly switched off.
bool einstellung_bool(const std::string& schluessel, bool vorgabe)
{
    const EBool wert = gib_ebool_einstellung(schluessel);
    if (wert == E_NICHT_GESETZT) return vorgabe;
    return wert != 0;
}

void protokolliere_fehler(const QString& text)
{
    CQCat::gib_instanz()->error(CQString(text));
    zeige_protokollfenster();
}

// Without a parent widget the box is attached to the main window, so callers may pass null.
void melde_kritisch(QWidget* eltern, const QString& text)
{
    CQMessageBox::critical(eltern ? eltern : gib_hauptwidget(), gib_programmname(), CQString(text));
}

CQString aktueller_anwender() { return gib_anwender(); }

CQString anzeigename(const CQString& anwender) { return gib_anmeldedienste().gib_anzeigename(anwender); }

bool darf_stoerungen_schreiben() { return pruefe_recht_b_wstoe(); }

}  // namespace gasstoerungsformular

namespace {

// The position of each page kind among the tabs.
int position(S art)
{
    // The results are sort keys, not tab indexes: fuege_widget_ein compares them to find the place
    // of a tab. Kinds sharing a number stand in for each other at the same spot, such as the two
    // entry pages at 3. Numbers 10 and 11 are missing here because kBemerkungen and kDokumente use
    // them for widgets that are not page kinds.
    switch (art) {
    case S::ereignis: return 0;
    case S::weiterleitung: return 1;
    case S::schadensmeldung: return 2;
    case S::eintritt_a:
    case S::eintritt_b: return 3;
    case S::schaeden:
    case S::schaden_oe: return 4;
    case S::unfall_alt:
    case S::unfall_oe: return 5;
    case S::hal:
    case S::gta:
    case S::kundenanlage: return 6;
    case S::unfall: return 7;
    case S::unterbrechungen: return 8;
    case S::altdaten: return 9;
    default: return 12;
    }
}

constexpr int kBemerkungen = 10;
constexpr int kDokumente = 11;
// Name of the dynamic Qt property that carries the sort key on the page widget itself. A tab
// without it is treated by fuege_widget_ein as one to stay in front.
const char* const kPosition = "gas_seitenposition";

QString zeittext(const CZeitVDN& zeit)
{
    // An invalid time gives an empty text, so the label stays blank instead of showing a
    // meaningless date.
    if (zeit.ist_ungueltig()) return QString();
    return QLocale::system().toString(zeit.gib_qdatetime(), QLocale::ShortFormat);
}

}  // namespace

bool CGasStoerungErfassungWidget::ist_tab(const QWidget* seite) const
{
    // A page may exist in fseiten without being a tab, so this asks the tab widget and not the
    // page slots. The const_cast serves the signature of indexOf; the widget is not changed.
    return seite && ftabWidget->indexOf(const_cast<QWidget*>(seite)) >= 0;
}

CGasStoerungsseite* CGasStoerungErfassungWidget::erzeuge_seite(EGasStoerungsseite art, QWidget* eltern)
{
    // A reference to the slot, so the assignment below also stores the page. Later calls return
    // the same page, whatever eltern they pass.
    CGasStoerungsseite*& seite = fseiten[static_cast<size_t>(art)];
    if (seite) return seite;
    // A kind without a registered factory yields null and leaves the slot empty, so a later call
    // tries again. Callers have to cope with null.
    const FGasStoerungsseite& fabrik = gib_gas_stoerungsseite(art);
    if (!fabrik) return nullptr;
    // The page receives fstoerung as it is now, so the record must be set before the first page is
    // created; setze_stoerung keeps this order.
    seite = fabrik(eltern, this, fstoerung);
    if (seite && seite->gib_widget()) seite->gib_widget()->setProperty(kPosition, position(art));
    return seite;
}

bool CGasStoerungErfassungWidget::ist_seiten_kind_vorhanden(EGasStoerungsseite art) const
{
    return gib_seite(art) != nullptr;
}

void CGasStoerungErfassungWidget::fuege_seite_ein(CGasStoerungsseite* seite, int pos, const QString& titel)
{
    // A null page or one without a widget is ignored, which lets setze_stoerung pass on the result
    // of erzeuge_seite or gib_seite unchecked.
    if (!seite || !seite->gib_widget()) return;
    QWidget* w = seite->gib_widget();
    w->setProperty(kPosition, pos);
    fuege_widget_ein(w, pos, titel);
}

void CGasStoerungErfassungWidget::fuege_widget_ein(QWidget* w, int pos, const QString& titel)
{
    if (!w) return;
    w->setProperty(kPosition, pos);
    // A widget that is already a tab is taken out first, so it does not count in the search below
    // and calling this again moves the tab or renews its title. removeTab does not delete the
    // widget.
    const int alt = ftabWidget->indexOf(w);
    if (alt >= 0) ftabWidget->removeTab(alt);
    // Pages left out leave gaps: the tab goes behind every tab of a lower
    // position, so that the visible order follows the positions.
    int index = 0;
    // Example: with tabs at positions 0, 1, 2, 10 and 11, a page for 6 raises index to 3 and lands
    // between 2 and 10. An equal position also raises index, so the newcomer goes behind its
    // equal. A tab without the property pushes the new one behind itself whatever its position.
    for (int i = 0; i < ftabWidget->count(); ++i) {
        const QVariant p = ftabWidget->widget(i)->property(kPosition);
        if (p.isValid() && p.toInt() <= pos) index = i + 1;
        else if (!p.isValid()) index = i + 1;
    }
    ftabWidget->insertTab(index, w, titel);
}

void CGasStoerungErfassungWidget::nimm_seite_heraus(CGasStoerungsseite* seite)
{
    if (seite) nimm_seite_heraus(seite->gib_widget());
}

void CGasStoerungErfassungWidget::nimm_seite_heraus(QWidget* seite)
{
    if (!seite) return;
    const int index = ftabWidget->indexOf(seite);
    // QTabWidget leaves the removed page alive, so the pointer in fseiten stays valid, the page
    // keeps its content and it can be inserted again later.
    if (index >= 0) ftabWidget->removeTab(index);
}

void CGasStoerungErfassungWidget::setze_stoerung(CGasStoerung* stoerung, bool neu, bool seiten_einfuegen,
                                                 bool berechtigung_behalten)
{
    if (!stoerung) return;
    setze_wartecursor(true);
    fneu = neu;
    // The previous record is released only if it still names this form as its observer; otherwise
    // another form has taken over and its registration must survive.
    if (fstoerung && fstoerung != stoerung && fstoerung->gib_formular_beobachter() == this)
        fstoerung->setze_formular_beobachter(nullptr);
    fstoerung = stoerung;
    // Made only while there is no copy yet. Redisplaying the record during editing, as
    // stoerung_meldung_slot does, therefore keeps the earlier state for comparison.
    if (!fvergleichskopie) fvergleichskopie = std::make_unique<CGasStoerung>(*stoerung);
    // A record without a network counts as a message, one with a network as a fault. This test
    // decides the title, the set of pages, the header labels and the meaning of ferzStoeButton.
    const bool meldung = stoerung->gib_netz() == nullptr;
    setWindowTitle((meldung ? tr("Meldung ") : tr("Störung ")) + stoerung->gib_name());

    // A record that is not fully read is completed before a page is filled from it; a new one is
    // not looked up. Without database access fehler stays empty and the display goes on with what
    // the record holds.
    if (!neu && !stoerung->ist_komplett_eingelesen()) {
        CQString fehler;
        if (CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff())
            fehler = db->lese_stoerung_vollstaendig(*stoerung);
        if (!fehler.isEmpty()) {
            setze_wartecursor(false);
            protokolliere_fehler(fehler);
            melde_kritisch(gib_hauptwidget(), fehler);
        }
    }

    // Building the tabs and filling the pages triggers the same signals as user input. These two
    // flags make bemerkungSlot, tabbarselected_slot and stoerung_meldung_slot return early until
    // the end of this method, so that loading is not taken for editing.
    fladen = true;
    blockiere_signale(true);
    // Removing and inserting tabs changes the current one, so the page in view is remembered here
    // and selected again near the end if it is still a tab.
    QWidget* aktuell = ftabWidget->currentWidget();

    const bool oe = ist_oesterreich_variante();
    const bool g410a = stoerung->ist_ab_g410a();
    const unsigned kunde = gib_ovmisc_kundenversion();
    const bool mit_meldungen = einstellung_bool("/Privat/Meldungen", true);
    if (oe) {
        fschnellinfoButton->setText(tr("ÖVGW-Unfallmeldung"));
        fMeldedatum->hide();
        fzeigeDVGW->hide();
        fstatistikButton->hide();
    } else if (!g410a) {
        fschnellinfoButton->hide();
        fMeldedatum->hide();
        fzeigeDVGW->hide();
    }

    auto fuelle = [&](CGasStoerungsseite* s) {
        if (s) s->fuelle(stoerung);
    };
    // Creation and filling happen on each call; only the insertion depends on seiten_einfuegen. A
    // call that leaves the tabs alone thus still refreshes the content.
    auto seite = [&](S art, int pos, const QString& titel) {
        CGasStoerungsseite* s = erzeuge_seite(art, ftabWidget);
        if (s && seiten_einfuegen) fuege_seite_ein(s, pos, titel);
        fuelle(s);
        return s;
    };
    seite(S::ereignis, 0, kunde == 24 ? tr("Störungseintritt") : tr("Ereignis"));
    seite(S::weiterleitung, 1, tr("Weiterleitung"));
    seite(S::schadensmeldung, 2, g410a ? tr("Art der Meldung") : tr("Schadensmeldung"));

    // After this loop these four pages exist and are filled but are not tabs, which is why the
    // title may be empty. aktualisiere_seiten later inserts those that fit the event category and
    // the DVGW relevance, with their real titles.
    for (S art : {S::hal, S::gta, S::kundenanlage, S::unfall}) {
        CGasStoerungsseite* s = erzeuge_seite(art, ftabWidget);
        fuelle(s);
        if (s && seiten_einfuegen) fuege_seite_ein(s, position(art), QString());
        nimm_seite_heraus(s);
    }
    if (kunde == 1) fStatistikCheck->show();

    if (!meldung) {
        if (oe) {
            // The damage page is filled only when it is created here, unlike the accident page
            // below, which is refilled on each display.
            if (!gib_seite(S::schaden_oe)) fuelle(erzeuge_seite(S::schaden_oe, ftabWidget));
            if (seiten_einfuegen) fuege_seite_ein(gib_seite(S::schaden_oe), 4, kunde == 24 ? tr("Fehlerursache") : tr("Schäden"));
            CGasStoerungsseite* u = erzeuge_seite(S::unfall_oe, ftabWidget);
            if (seiten_einfuegen) fuege_seite_ein(u, 5, tr("Unfälle"));
            fuelle(u);
            if (!stoerung->gib_bool(e_gs_b_DVGWrelevant)) nimm_seite_heraus(u);
        } else if (g410a) {
            // This call restores the blocking state it found, which is blocked at this point, so
            // the signals stay off for the rest of the loading.
            aktualisiere_seiten();
            if (einstellung_bool("/Orvesta/Gas/Schadenserfassung", false)) {
                if (!gib_seite(S::schaeden)) fuelle(erzeuge_seite(S::schaeden, this));
                if (seiten_einfuegen) fuege_seite_ein(gib_seite(S::schaeden), 4, tr("Schäden"));
            }
        } else {
            // The entry mode of the record picks one of two entry pages. They share position 3,
            // and the separate damage page is added only in the other mode.
            const bool form_a = stoerung->ist_erfassungsmodus_a();
            const S eintritt = form_a ? S::eintritt_a : S::eintritt_b;
            CGasStoerungsseite* e = erzeuge_seite(eintritt, ftabWidget);
            if (seiten_einfuegen) fuege_seite_ein(e, 3, tr("Störungseintritt"));
            if (!form_a && kunde != 1) {
                if (!gib_seite(S::schaeden)) fuelle(erzeuge_seite(S::schaeden, this));
                if (seiten_einfuegen) fuege_seite_ein(gib_seite(S::schaeden), 4, tr("Schäden"));
            }
            CGasStoerungsseite* u = erzeuge_seite(S::unfall_alt, ftabWidget);
            if (seiten_einfuegen) fuege_seite_ein(u, 5, tr("Unfälle"));
            // The entry page gets to know the accident page before either is filled. u may be null
            // when no such page kind is registered.
            if (e) e->setze_unfallseite(u);
            fuelle(u);
            fuelle(e);
            // With messages switched off, the event and forwarding pages are taken out at the end,
            // so the entry page becomes the one to select.
            if (!mit_meldungen && e) aktuell = e->gib_widget();
        }
        CGasStoerungsseite* vu = erzeuge_seite(S::unterbrechungen, ftabWidget);
        fuelle(vu);
        if (vu && seiten_einfuegen) {
            fuege_seite_ein(vu, 8, g410a && !oe ? tr("BNA-Daten") : tr("Versorgungsunterbrechungen"));
            if (oe && !stoerung->gib_bool(e_gs_b_BNArelevant)) nimm_seite_heraus(vu);
        }
        fnetzbetrtxtLabel->setText(tr("Netzbetreiber"));
        fnetzbetrnrLabel->show();
        fnetztxtLabel->show();
        fnetznmrLabel->show();
        fnetznameLabel->show();
        if (einstellung_bool("/Orvesta/Gas/Druckstufe", true)) {
            fdrucktxtLabel->setText(tr("Druckstufe"));
            fdrucktxtLabel->show();
            fstufe->show();
        } else {
            fdrucktxtLabel->hide();
            fstufe->hide();
        }
        fstoernmrLabel->setText(kunde == 25 ? tr("Störfallnummer") : tr("Störungsnummer"));
        fpruefstatustxtLabel->setText(tr("Prüfstatus"));
        AktualisiereAmpel_slot();
        // Turning a fault back into a message needs the admin right, and makes sense only where
        // messages are in use at all.
        if (pruefe_recht_b_admin() && mit_meldungen) {
            ferzStoeButton->setText(tr("Störung rückabwickeln"));
            ferzStoeButton->setToolTip(tr("Aus einer Störung eine Meldung machen (rückabwickeln)"));
            ferzStoeButton->show();
        } else {
            ferzStoeButton->hide();
        }
        fpruefButton->show();
    } else {
        fnetztxtLabel->hide();
        fnetznmrLabel->hide();
        fnetznameLabel->hide();
        fdrucktxtLabel->clear();
        fstufe->hide();
        fstoernmrLabel->setText(tr("Meldungsnummer"));
        // The old timer is deleted first, so that showing a message again does not leave two of
        // them running; deleting null is harmless. The slot then runs every 10 seconds to keep the
        // elapsed time and the lamp current.
        delete fampeltimer;
        fampeltimer = new QTimer(this);
        connect(fampeltimer, &QTimer::timeout, this, &CGasStoerungErfassungWidget::AktualisiereAmpel_slot);
        fampeltimer->start(10000);
        fpruefstatustxtLabel->setText(tr("Meldungsstatus"));
        AktualisiereAmpel_slot();
        // The check button disappears for a message only if both check classes, 1 and 2, are
        // inactive.
        if (!ist_plausi_klasse_aktiv(2) && !ist_plausi_klasse_aktiv(1)) fpruefButton->hide();
        else fpruefButton->show();
        ferzStoeButton->setText(tr("Störung erzeugen"));
        ferzStoeButton->setToolTip(tr("Aus Meldung eine Störung erzeugen"));
        ferzStoeButton->show();
    }

    // Runs until the page exists; on later displays aktualisiere_seiten puts it back under the
    // same settings.
    if (!gib_seite(S::altdaten) && g410a && einstellung_bool("/Orvesta/Gas/Altdatenerfassung", false) && !oe) {
        CGasStoerungsseite* a = erzeuge_seite(S::altdaten, ftabWidget);
        if (seiten_einfuegen) fuege_seite_ein(a, 9, tr("Altdaten"));
        fuelle(a);
    }

    // The editor is created once and reused for later displays, so textChanged is connected a
    // single time.
    if (!fbemerkungsseite) {
        fbemerkungsseite = new CTabTextEdit(ftabWidget, 3, 3, nullptr);
        fbemerkungsseite->setObjectName(QStringLiteral("tabparbem"));
        fbemerkungseditor = fbemerkungsseite->fedit;
        connect(fbemerkungseditor, &QTextEdit::textChanged, this, &CGasStoerungErfassungWidget::bemerkungSlot);
    }
    if (seiten_einfuegen) fuege_widget_ein(fbemerkungsseite, kBemerkungen, gib_bemerkungstitel());
    if (!fdokumente) {
        auto* doku = new CDocument(ftabWidget, CQString("doku"));
        doku->setObjectName(QStringLiteral("doku"));
        doku->setze_dokumentenordner(gib_text_einstellung("/Gas/DocUploadFolder"));
        fdokumente = doku;
    }
    if (seiten_einfuegen) fuege_widget_ein(fdokumente, kDokumente, tr("Dokumente"));
    nimm_seite_heraus(remarkpage);

    setze_globalen_schreibschutz(false);
    zeige_bearbeitungsinfo();

    // Version 24 shows the statistics mark in a different check box. setze_statistik_relevant
    // makes the same choice, and the two must agree.
    if (kunde == 24) fOEVGWrelevantCheck->setChecked(stoerung->gib_bool(e_gs_b_Statistikrelevant));
    else fStatistikCheck->setChecked(stoerung->gib_bool(e_gs_b_Statistikrelevant));
    fDVGWrelevantCheck->setChecked(stoerung->gib_bool(e_gs_b_DVGWrelevant));
    fBNArelevantCheck->setChecked(stoerung->gib_bool(e_gs_b_BNArelevant));
    fGasgeruchCheck->setChecked(stoerung->ist_gasgeruch());

    const CGasSchluessel& schluessel = stoerung->gib_schluessel();
    fnetzbetrnrLabel->setText(schluessel.gib_evunummer());
    fnetznmrLabel->setText(schluessel.gib_netznummer());
    fjahr->setText(QString::number(schluessel.gib_jahr()));
    // A message has no network, so gib_netz() may be followed only for a fault.
    if (!meldung) fnetznameLabel->setText(stoerung->gib_netz()->gib_netzname());
    fstufe->setText(CGasmisc::gib_druckstufe_text(schluessel.gib_druckstufe(), true));
    fnr->setText(stoerung->gib_nummer());
    fid->setText(QString::number(stoerung->gib_id()));
    {
        // setPlainText emits textChanged; the blocker keeps the loaded text from being treated as
        // an entry.
        QSignalBlocker sperre(fbemerkungseditor);
        fbemerkungseditor->setPlainText(stoerung->gib_bemerkung());
    }

    // The form registers as observer before the checks run below, so that it is already in place
    // for changes of the check state.
    stoerung->setze_formular_beobachter(this);
    setze_hinweis_geoeffnet(false);
    aktualisiere_hinweisknopf();

    fuehre_pruefung_aus();

    // An unprotected record is opened for writing at once. With berechtigung_behalten the
    // permission is left as it is, which a redisplay in the middle of editing needs.
    if (!berechtigung_behalten) schreibberechtigung_toggled(!stoerung->ist_schreibgeschuetzt(), neu, false);

    if (auto* doku = qobject_cast<CDocument*>(fdokumente)) {
        const CGasDokument& d = stoerung->gib_dokumente();
        doku->setze_dokumente(stoerung->gib_dateiname() + QStringLiteral("_"), d.gib_dokumente(),
                              d.gib_beschreibungen());
    }

    // The remembered page may have been taken out meanwhile, for example when the event category
    // changed; then the tab widget's own choice stands.
    if (aktuell && ftabWidget->indexOf(aktuell) >= 0) ftabWidget->setCurrentWidget(aktuell);

    // These pages are removed last, after they were created and filled. gib_seite still returns
    // them, and uebernehme_eingaben still reads the forwarding page although it is no tab.
    if (oe) {
        nimm_seite_heraus(gib_seite(S::altdaten));
        nimm_seite_heraus(gib_seite(S::schadensmeldung));
    } else if (!mit_meldungen) {
        if (!g410a) nimm_seite_heraus(gib_seite(S::schadensmeldung));
        nimm_seite_heraus(gib_seite(S::weiterleitung));
        nimm_seite_heraus(gib_seite(S::ereignis));
    }
    // Read after the last tab change, so that the next tabbarselected_slot compares with the page
    // really in view. Only then are loading and blocking ended.
    fvorherige_seite = ftabWidget->currentWidget();
    fladen = false;
    blockiere_signale(false);
    setze_wartecursor(false);
}

QString CGasStoerungErfassungWidget::gib_bemerkungstitel() const
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (kunde == 27) return tr("Erste Feststellungen/Maßnahmen");
    if (kunde == 3) return tr("Störungsbeschreibung");
    return tr("Bemerkungen");
}

void CGasStoerungErfassungWidget::fuehre_pruefung_aus(QString* bericht)
{
    // Without a registered check service a note goes to the log and bericht stays unchanged, so a
    // caller must set its text beforehand if it wants a default.
    if (!fstoerung) return;
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    if (!dienste.plausibilisiere) {
        CQCat::gib_instanz()->info(CQString(gib_gas_plausi_nicht_verfuegbar_text()));
        return;
    }
    CGasPlausiErgebnisse ergebnisse;
    QString text;
    dienste.plausibilisiere(*fstoerung, ergebnisse, text, true);
    if (bericht) *bericht = text;
}

void CGasStoerungErfassungWidget::zeige_bearbeitungsinfo()
{
    if (!fstoerung) return;
    feAnwender->setText(anzeigename(fstoerung->gib_ersteller()));
    fletzterAnwenderLabel->setText(anzeigename(fstoerung->gib_aktuellanwender()));
    ferstDatumLabel->setText(zeittext(fstoerung->gib_erstelldatum()));
    fmodDatumLabel->setText(zeittext(fstoerung->gib_aktuelldatum()));
    if (gib_ovmisc_kundenversion() == 1) {
        Lalarmstufe->setText(tr("Status TOLVEX ") + QString::number(fstoerung->gib_uint(e_gs_i_TOLVEX_status, false)));
        {
            QSignalBlocker sperre(lineEditpruefer);
            lineEditpruefer->setText(fstoerung->gib_string(e_gs_s_userpruefung));
        }
        const CZeitVDN geprueft = fstoerung->gib_zeit(e_gs_v_zeitpruefung);
        if (!geprueft.ist_ungueltig()) {
            // The previous blocking state is put back instead of simply unblocking, in case the
            // field was already blocked by a caller.
            const bool vorher = fgeprueftDatumEdit->blockiere_signale(true);
            fgeprueftDatumEdit->setze_wert(geprueft.gib_qdatetime());
            fgeprueftDatumEdit->blockiere_signale(vorher);
        }
    }
    aktualisiere_meldungshinweis();
}

void CGasStoerungErfassungWidget::aktualisiere_seiten()
{
    if (!fstoerung || !fstoerung->ist_ab_g410a()) return;
    // The state is saved because setze_stoerung calls this while signals are already blocked;
    // unblocking at the end would then let tab changes through in the middle of loading.
    const bool vorher = fsignale_blockiert;
    blockiere_signale(true);
    CGasStoerung* s = fstoerung;
    CGasStoerungsseite* hal = gib_seite(S::hal);
    CGasStoerungsseite* gta = gib_seite(S::gta);
    CGasStoerungsseite* kunde = gib_seite(S::kundenanlage);
    // At most one of the three pages is a tab afterwards, since they share position 6. The two
    // others are taken out before the matching one goes in, and a category outside 1 to 3 shows
    // none of them.
    switch (s->gib_ereigniskategorie(CQString(), CQString())) {
    case 3:
        nimm_seite_heraus(hal);
        nimm_seite_heraus(gta);
        fuege_seite_ein(kunde, 6, tr("Kundenanlage"));
        if (kunde) kunde->fuelle(s);
        break;
    case 2:
        nimm_seite_heraus(hal);
        nimm_seite_heraus(kunde);
        fuege_seite_ein(gta, 6, tr("Gastechn. Anlage"));
        if (gta) gta->fuelle(s);
        break;
    case 1: {
        nimm_seite_heraus(gta);
        nimm_seite_heraus(kunde);
        fuege_seite_ein(hal, 6, tr("Leitungen u. Hausanschlüsse"));
        if (hal) {
            hal->fuelle(s);
            const CQString ort = s->gib_string(e_gs_s_stoerort);
            // Example: place "1" in year 2016 hides the construction year fields, while the same
            // place in 2017 shows them. Version 1 shows them in either case.
            const bool verbergen = (ort == QLatin1String("1") || ort == QLatin1String("8")) &&
                                   s->gib_schluessel().gib_jahr() < 2017 && gib_ovmisc_kundenversion() != 1;
            hal->zeige_baujahrfelder(!verbergen);
        }
        break;
    }
    default:
        nimm_seite_heraus(hal);
        nimm_seite_heraus(gta);
        nimm_seite_heraus(kunde);
        break;
    }
    CGasStoerungsseite* unfall = gib_seite(S::unfall);
    // The accident page is only inserted here, not filled; tabbarselected_slot fills it when the
    // user turns to it.
    if (s->ist_dvgw_relevant_g410a()) {
        if (unfall) fuege_seite_ein(unfall, 7, tr("Unfälle"));
    } else {
        nimm_seite_heraus(unfall);
    }
    const bool oe = ist_oesterreich_variante();
    if (s->gib_netz()) {
        if (CGasStoerungsseite* vu = gib_seite(S::unterbrechungen)) {
            fuege_seite_ein(vu, 8, oe ? tr("Versorgungsunterbrechungen") : tr("BNA-Daten"));
            if (oe && !s->gib_bool(e_gs_b_BNArelevant)) nimm_seite_heraus(vu);
        }
    }
    if (gib_seite(S::altdaten) && einstellung_bool("/Orvesta/Gas/Altdatenerfassung", false) && !oe)
        fuege_seite_ein(gib_seite(S::altdaten), 9, tr("Altdaten"));
    // Reinserting with positions 10 and 11 keeps comments and documents behind the pages that were
    // just changed.
    if (fbemerkungsseite) fuege_widget_ein(fbemerkungsseite, kBemerkungen, gib_bemerkungstitel());
    if (fdokumente) fuege_widget_ein(fdokumente, kDokumente, tr("Dokumente"));
    blockiere_signale(vorher);
}

void CGasStoerungErfassungWidget::uebernehme_eingaben()
{
    if (!fstoerung) return;
    // Only what differs is written: an untouched record stays equal to its
    // comparison copy (an empty comment would otherwise get separators).
    if (fbemerkungseditor) {
        const CQString text = fbemerkungseditor->gib_text();
        if (text != fstoerung->gib_bemerkung()) fstoerung->setze_bemerkung(text);
    }
    if (auto* doku = qobject_cast<CDocument*>(fdokumente)) {
        const auto listen = doku->gib_dokumente();
        const CGasDokument& d = fstoerung->gib_dokumente();
        // Both lists are compared, so a changed description alone is enough to write the documents
        // back.
        if (listen.first != d.gib_dokumente() || listen.second != d.gib_beschreibungen())
            fstoerung->gib_dokumente().setze_dokumente(listen.first, listen.second);
    }
    // The page is asked even when it is not a tab at the moment. If it reports no message text,
    // the stored 30-minute remark is left as it is.
    if (CGasStoerungsseite* w = gib_seite(S::weiterleitung); w && w->hat_meldungstext()) {
        const CQString text(w->gib_meldungstext());
        if (text != fstoerung->gib_bemerkung_30minuten()) fstoerung->setze_bemerkung_30minuten(text);
    }
}

// ---- header indicators

void CGasStoerungErfassungWidget::AktualisiereAmpel_slot()
{
    if (!fstoerung || ist_oesterreich_variante()) return;
    CGasStoerung* s = fstoerung;
    const bool meldung = s->gib_netz() == nullptr;
    // The clock runs only for a critical message whose accident type is not excluded and which is
    // not marked as having no data.
    const bool uhr = s->ist_kritische_meldung() && !s->ist_ausgeschlossene_unfallart(CQString(), false) &&
                     !s->gib_bool(e_gs_b_wl_keineDaten);
    // The lamp is set to green only for a message; for a fault this slot leaves its colour alone.
    if (!uhr) {
        if (meldung) fpruefLed->setze_farbe(Qt::green);
        fAblauflCDNumber->hide();
        return;
    }
    if (!einstellung_bool("/Privat/Meldungen", true)) return;
    const CZeitVDN beginn = s->gib_zeit(e_gs_v_meld_zeit);
    // The end of the span is wl_um2, but version 1 prefers wl_um12 when that time is valid.
    CZeitVDN ende = s->gib_zeit(e_gs_v_wl_um2);
    if (gib_ovmisc_kundenversion() == 1 && !s->gib_zeit(e_gs_v_wl_um12).ist_ungueltig())
        ende = s->gib_zeit(e_gs_v_wl_um12);
    if (beginn.ist_ungueltig()) {
        fAblauflCDNumber->hide();
        return;
    }
    CZeitVDN bis = ende;
    // With no end recorded the span runs up to now and grows with each timer tick; once an end is
    // there, the displayed time stands still.
    if (bis.ist_ungueltig()) bis.setze_jetzt();
    const int sekunden = CZeitVDN::gib_differenz_sekunden(bis, beginn);
    if (meldung) {
        // The limit is 1800 seconds, that is 30 minutes, inclusive. At 1800 the lamp is yellow; at
        // 1801 it turns red and the hint appears, unless a 30-minute remark exists, in which case
        // the hint is hidden and the lamp keeps its colour.
        if (sekunden >= 0 && sekunden <= 1800) {
            fkritMeldungshinweis->hide();
            fpruefLed->setze_farbe(Qt::yellow);
        } else if (s->gib_bemerkung_30minuten().isEmpty()) {
            fkritMeldungshinweis->show();
            fpruefLed->setze_farbe(Qt::red);
        } else {
            fkritMeldungshinweis->hide();
        }
    }
    // A negative span has no clock text of its own: show it as zero.
    const unsigned dauer = sekunden < 0 ? 0u : static_cast<unsigned>(sekunden);
    fAblauflCDNumber->setText(tr("Ablauf:") + formatiere_dauer_hhmm(dauer, false) + tr(" hh:mm"));
    fAblauflCDNumber->show();
}

void CGasStoerungErfassungWidget::aktualisiere_hinweisknopf()
{
    if (!fstoerung || gib_ovmisc_kundenversion() != 27) return;
    if (!fstoerung->ist_kritische_meldung()) {
        pBHinweis->hide();
        return;
    }
    pBHinweis->show();
    CQString fehlend;
    // Both conditions are needed for the black label: the check must succeed and must name nothing
    // as missing.
    if (fstoerung->pruefe_gasgeruch_hinweise(fehlend) && fehlend.isEmpty()) {
        pBHinweis->setText(tr("Hinweis für\nFragen/Maßnahmen"));
        setze_vordergrundfarbe(pBHinweis, Qt::black);
        return;
    }
    pBHinweis->setText(tr("Hinweis für\nFragen/Maßnahmen\nfehlt!"));
    setze_vordergrundfarbe(pBHinweis, Qt::red);
    // The warning box appears only after the hint window was opened for this display and with
    // write permission. setze_stoerung resets the flag, so merely showing a record changes the
    // button but does not interrupt the user.
    if (fhinweis_geoeffnet && fstoerung->hat_schreibberechtigung())
        CQMessageBox::warning(gib_hauptwidget(), CQString(tr("Hinweis für Fragen/Maßnahmen fehlt!")), fehlend);
}

void CGasStoerungErfassungWidget::hinweis_slot()
{
    if (!fstoerung) return;
    const auto& dienst = gib_gas_stoerungsformular_dienste().zeige_hinweisfenster;
    if (!dienst) {
        melde_nicht_verfuegbar(tr("Hinweis für Fragen/Maßnahmen"));
        return;
    }
    // Set before the window opens, so that the refresh triggered by the callback can already warn
    // about missing entries.
    setze_hinweis_geoeffnet(true);
    // The callback may run after this form has been destroyed; the QPointer is then null and the
    // call is skipped.
    QPointer<CGasStoerungErfassungWidget> form(this);
    dienst(gib_mdi_bereich(), fstoerung, [form] {
        if (form) form->aktualisiere_hinweisknopf();
    });
}

void CGasStoerungErfassungWidget::aktualisiere_meldungshinweis()
{
    if (!fstoerung) return;
    // Cleared first, so the text vanishes once the record has a network or is no longer relevant.
    LHinweis->clear();
    if (fstoerung->gib_netz() == nullptr && fstoerung->ist_dvgw_relevant_g410a()) {
        LHinweis->setText(tr("Meldungsplichtiges Ereignis:\nStörung ist zu erzeugen "));
        QPalette p = LHinweis->palette();
        p.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
        LHinweis->setPalette(p);
    }
}

void CGasStoerungErfassungWidget::aktualisiere_dvgw_knoepfe()
{
    if (!fstoerung) return;
    CGasStoerung* s = fstoerung;
    const bool meldepflichtig = s->ist_dvgw_relevant_g410a();
    bool erlaubt = false;
    if (ist_oesterreich_variante()) {
        erlaubt = s->ist_dvgw_relevant();
    } else {
        erlaubt = meldepflichtig && s->hat_schreibberechtigung();
        const auto& ergebnisse = s->gib_plausi_ergebnisse();
        const auto it = ergebnisse.find(1);
        // Only a recorded failure of result 1 blocks the button. A missing entry counts as not
        // failed, and after a failure the DVGW rules are run directly and have the last word.
        if (erlaubt && it != ergebnisse.end() && !it->second) {
            const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
            QString text;
            // Without the DVGW rules no transfer is allowed past a failure.
            erlaubt = dienste.plausi_dvgw && dienste.plausi_dvgw(*s, text, false, false, false);
        }
    }
    fschnellinfoButton->setEnabled(erlaubt);
    const CZeitVDN gemeldet = s->gib_zeit(e_gs_v_mdvgw);
    const bool uebertragen = !gemeldet.ist_ungueltig();
    // Statistics need both the duty to report and a recorded transfer time.
    fstatistikButton->setEnabled(meldepflichtig && uebertragen);
    // A transfer that has taken place keeps the date visible even if the record is no longer
    // reportable. A reportable record without a transfer shows the red request, with the DVGW view
    // disabled.
    if (meldepflichtig || s->ist_unfallart_10_relevant() || uebertragen) {
        fMeldedatum->show();
        fzeigeDVGW->show();
        fzeigeDVGW->setEnabled(uebertragen);
        QPalette p = fMeldedatum->palette();
        if (uebertragen) {
            fMeldedatum->setText(gemeldet.gib_qdatetime().toString(QStringLiteral("d.M.yyyy hh:mm")));
            p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
        } else {
            fMeldedatum->setText(tr("Meldung erforderlich"));
            p.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
        }
        fMeldedatum->setPalette(p);
    } else {
        fMeldedatum->clear();
        fzeigeDVGW->setEnabled(s->gib_bool(e_gs_b_DVGWrelevant));
    }
}

void CGasStoerungErfassungWidget::aktualisiere_seiten_bei_bearbeitung()
{
    // Pages may call this on each input; without write permission the tabs stay as they are.
    if (fstoerung && fstoerung->ist_ab_g410a() && fstoerung->hat_schreibberechtigung()) aktualisiere_seiten();
}

void CGasStoerungErfassungWidget::aktualisiere_relevanzfelder()
{
    if (!fstoerung || ist_oesterreich_variante() || !fstoerung->ist_ab_g410a()) return;
    // A message carries neither mark, so both are cleared in the form and in the record. For a
    // fault the BNA box is always open to the user, the DVGW box only while the accident data make
    // it relevant.
    if (fstoerung->gib_netz() == nullptr) {
        fDVGWrelevantCheck->setEnabled(false);
        fDVGWrelevantCheck->setChecked(false);
        fBNArelevantCheck->setEnabled(false);
        fBNArelevantCheck->setChecked(false);
        fstoerung->setze_bool(e_gs_b_DVGWrelevant, false);
        fstoerung->setze_bool(e_gs_b_BNArelevant, false);
        return;
    }
    if (fstoerung->ist_unfallart_10_relevant() || fstoerung->ist_dvgw_relevant_g410a()) {
        fDVGWrelevantCheck->setEnabled(true);
    } else {
        fDVGWrelevantCheck->setEnabled(false);
        fDVGWrelevantCheck->setChecked(false);
    }
    fBNArelevantCheck->setEnabled(true);
}

void CGasStoerungErfassungWidget::setze_dvgw_relevant(bool wert)
{
    if (!fstoerung) return;
    // Clearing the mark also locks the box. Setting it unlocks the box only with write permission;
    // without it the box keeps its present state.
    if (!wert) fDVGWrelevantCheck->setEnabled(false);
    else if (fstoerung->hat_schreibberechtigung()) fDVGWrelevantCheck->setEnabled(true);
    fDVGWrelevantCheck->setChecked(wert);
    fstoerung->setze_bool(e_gs_b_DVGWrelevant, wert);
    // Read back from the record after the new value is stored: the work record button is enabled
    // as long as at least one of the two marks is set.
    farbeitsnachweisButton_3->setEnabled(fstoerung->gib_bool(e_gs_b_DVGWrelevant) ||
                                         fstoerung->gib_bool(e_gs_b_BNArelevant));
}

void CGasStoerungErfassungWidget::setze_bna_relevant(bool wert)
{
    if (!fstoerung) return;
    fBNArelevantCheck->setChecked(wert);
    fstoerung->setze_bool(e_gs_b_BNArelevant, wert);
    farbeitsnachweisButton_3->setEnabled(fstoerung->gib_bool(e_gs_b_DVGWrelevant) ||
                                         fstoerung->gib_bool(e_gs_b_BNArelevant));
    if (fstoerung->ist_ab_g410a()) {
        fstoerung->setze_string(e_gs_s_re, CQString("1"));
    } else if (!fstoerung->ist_erfassungsmodus_a()) {
        fstoerung->setze_string(e_gs_s_re, CQString("1"));
        // The entry page of this mode has its own selection for the value, so it is updated
        // together with the record.
        if (CGasStoerungsseite* b = gib_seite(S::eintritt_b)) b->setze_re_auswahl(QStringLiteral("1"));
    }
}

void CGasStoerungErfassungWidget::setze_statistik_relevant(bool wert)
{
    if (!fstoerung) return;
    (gib_ovmisc_kundenversion() == 24 ? fOEVGWrelevantCheck : fStatistikCheck)->setChecked(wert);
    fstoerung->setze_bool(e_gs_b_Statistikrelevant, wert);
}

void CGasStoerungErfassungWidget::zeige_seite(int nummer)
{
    if (!fstoerung) return;
    CGasStoerungsseite* seite = nullptr;
    QWidget* w = nullptr;
    // These numbers are a scheme of their own and differ from position(): 7 leads to the event
    // page here, while position 7 belongs to the accident page.
    switch (nummer) {
    case 0:
    case 7:
    case 8: seite = gib_seite(S::ereignis); break;
    case 1: seite = gib_seite(S::weiterleitung); break;
    case 2: seite = gib_seite(S::schadensmeldung); break;
    case 3: seite = gib_seite(S::eintritt_a); break;
    case 4: seite = gib_seite(S::schaeden); break;
    case 5: seite = gib_seite(S::unfall_alt); break;
    case 6:
        // For number 6 the fault location decides which of the three pages is meant. The tests run
        // in this order and the first match wins; with no match nothing is selected.
        if (fstoerung->ist_stoerort_4_5()) seite = gib_seite(S::kundenanlage);
        else if (fstoerung->ist_stoerort_zweistellig() && !fstoerung->ist_stoerort_98() && !fstoerung->ist_stoerort_99())
            seite = gib_seite(S::gta);
        else if (fstoerung->ist_stoerort_12389()) seite = gib_seite(S::hal);
        break;
    case 9: seite = gib_seite(S::altdaten); break;
    case 10: w = fbemerkungsseite; break;
    case 11: w = fdokumente; break;
    default: break;
    }
    if (seite) w = seite->gib_widget();
    // A page that is not among the tabs at the moment is silently skipped and the current tab
    // stays.
    if (w && ist_tab(w)) ftabWidget->setCurrentWidget(w);
}

void CGasStoerungErfassungWidget::aktualisiere_schadensseite_oe()
{
    // setze_stoerung fills the pages with signals blocked. Returning here keeps a page callback
    // during that time from starting another redisplay through stoerung_meldung_slot.
    if (!fstoerung || fsignale_blockiert) return;
    CGasStoerung* s = fstoerung;
    CGasStoerungsseite* oe = gib_seite(S::schaden_oe);
    const CQString grund = s->gib_string(e_gs_s_a);
    if (grund.startsWith(QLatin1Char('G'))) {
        nimm_seite_heraus(oe);
        s->loesche_schadenstexte();
        stoerung_meldung_slot(false);
        DVGWrelevant_slot(false);
        fDVGWrelevantCheck->setChecked(false);
        // Among the causes beginning with G, "G9" alone switches the BNA mark off; "G3", for
        // example, switches it on. The DVGW mark is off for both.
        const bool g9 = grund == QLatin1String("G9");
        fBNArelevantCheck->setChecked(!g9);
        BNArelevant_slot(!g9);
        return;
    }
    if (gib_ovmisc_kundenversion() == 24) {
        if (oe && !oe->gib_widget()->isVisible()) fuege_seite_ein(oe, 1, tr("Fehlerursache"));
        // The mark is set or cleared with each call: cause "24" gives true, another cause gives
        // false. It goes to the first damage entry, if there is one.
        if (CGasSchaden* erster = s->gib_ersten_schaden())
            erster->setze_bool(e_go_b_baggerschaden, grund == QLatin1String("24"));
    } else {
        fuege_seite_ein(oe, 1, tr("Schäden"));
    }
    stoerung_meldung_slot(true);
}

// ---- page change and small input slots

void CGasStoerungErfassungWidget::tabbarselected_slot()
{
    if (fsignale_blockiert || !fstoerung) return;
    QWidget* aktuell = ftabWidget->currentWidget();
    if (fstoerung->ist_schreibgeschuetzt()) return;
    // Compares by widget, so a page kind that was not created simply does not match.
    auto ist = [&](S art) {
        CGasStoerungsseite* s = gib_seite(art);
        return s && s->gib_widget() == aktuell;
    };
    if (ist(S::unterbrechungen)) {
        if (!fstoerung->ist_erfassungsmodus_a()) {
            const unsigned re = fstoerung->gib_string(e_gs_s_re) == QLatin1String("1") ? 1u : 0u;
            // fre_zustand starts at 99999999, which is neither 0 nor 1, so the first visit fills
            // the page. Later visits refill it only when the value has changed between "1" and
            // something else.
            if (re != fre_zustand) {
                gib_seite(S::unterbrechungen)->fuelle(fstoerung);
                fre_zustand = re;
            }
        }
    } else if (ist(S::unfall)) {
        // The contact data are proposed only for empty fields, so an entry by the user is kept.
        // They are written before the page is filled, so that it shows them.
        if (fstoerung->gib_string(e_gs_s_unameansprech).isEmpty())
            fstoerung->setze_string(e_gs_s_unameansprech, fstoerung->gib_ansprechpartner_name());
        if (fstoerung->gib_string(e_gs_s_utelefonansprech).isEmpty())
            fstoerung->setze_string(e_gs_s_utelefonansprech, fstoerung->gib_ansprechpartner_telefon());
        gib_seite(S::unfall)->fuelle(fstoerung);
    } else if (ist(S::schadensmeldung)) {
        // The page is refilled only if ergaenze_beginn reports true, which spares it a needless
        // reload.
        if (fstoerung->ergaenze_beginn()) gib_seite(S::schadensmeldung)->fuelle(fstoerung);
    } else if (gib_ovmisc_kundenversion() == 24 && (ist(S::weiterleitung) || ist(S::ereignis) || ist(S::schaden_oe))) {
        for (S art : {S::weiterleitung, S::ereignis, S::schaden_oe})
            if (ist(art)) gib_seite(art)->fuelle(fstoerung);
    }
    // Changes in the documents page are collected when the user leaves it; the checks then run on
    // the updated record.
    if (fvorherige_seite && fvorherige_seite == fdokumente) {
        uebernehme_eingaben();
        fuehre_pruefung_aus();
    }
    fvorherige_seite = aktuell;
}

void CGasStoerungErfassungWidget::bemerkungSlot()
{
    if (!fstoerung || fsignale_blockiert || fladen || !fbemerkungseditor) return;
    // Each change of the text goes straight into the record. For version 25 the checks run as
    // well, thus on each keystroke.
    fstoerung->setze_bemerkung(fbemerkungseditor->gib_text());
    if (gib_ovmisc_kundenversion() == 25) fuehre_pruefung_aus();
}

void CGasStoerungErfassungWidget::stoerung_meldung_slot(bool mit_meldung)
{
    if (fsignale_blockiert || !fstoerung) return;
    fstoerung->setze_bool(e_gs_b_ohneMeldung, !mit_meldung);
    // Shows the same record again with its tabs rebuilt for the changed mark. It is passed as not
    // new, and the last argument keeps the write permission the user is working with.
    setze_stoerung(fstoerung, false, true, true);
    if (ist_mdi_fenster_maximiert()) showMaximized();
    else showNormal();
}

void CGasStoerungErfassungWidget::togglePlausi_slot()
{
    if (!fstoerung) return;
    const auto& dialog = gib_gas_stoerungsformular_dienste().zusatz_plausi_dialog;
    // The dialog is an optional registered service; if it is absent the user is told so and the
    // record stays untouched.
    if (!dialog) {
        melde_nicht_verfuegbar(tr("Plausiprüfung Ein/Aus"));
        return;
    }
    dialog(this, fstoerung);
}

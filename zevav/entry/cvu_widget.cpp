#include "zevav/entry/cvu_widget.h"

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/vu_seitenwerte.h"

#include "zevav/db/fremddatenbanken.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"

#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <map>
#include <new>
#include <utility>

namespace {

// Job-order attributes: reported begin and end.
constexpr unsigned AUFTRAG_BEGINN_GEMELDET = 819;
constexpr unsigned AUFTRAG_ENDE_GEMELDET = 823;

// The pointer check of a programming error.
void pruefe_zeiger(const void* zeiger)
{
    if (!zeiger) throw std::bad_alloc();
}

bool ist_in(unsigned kv, std::initializer_list<unsigned> liste)
{
    for (unsigned k : liste)
        if (k == kv) return true;
    return false;
}

}  // namespace

CVU_Widget::CVU_Widget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags) : CWidget(eltern, name, flags)
{
    form.setupUi(this);
    form.textdLabel->setText(form.textdLabel->text() + QLatin1Char(' ') + gib_dauer_format_text());
    form.autoVUNLSButton->hide();
    form.rueckmeldungButton->hide();
    connect(form.neuVersorgButton, &QPushButton::clicked, this, &CVU_Widget::neueVersorgung_slot);
    connect(form.neuVersorgKundenButton, &QPushButton::clicked, this, &CVU_Widget::neueVersorgungKunden_Slot);
    connect(form.autoVUNISButton, &QPushButton::clicked, this, &CVU_Widget::autoNIS_slot);
    connect(form.autoVUNLSButton, &QPushButton::clicked, this, &CVU_Widget::autoNLS_slot);
    connect(form.autoVersorgButton, &QPushButton::clicked, this, &CVU_Widget::autoVersorg_slot);
    connect(form.AlleVULoeschenButton, &QPushButton::clicked, this, &CVU_Widget::AlleVULoeschenSlot);
    connect(form.visualButton, &QPushButton::clicked, this, &CVU_Widget::visualisiere_slot);
    connect(form.rueckmeldungButton, &QPushButton::clicked, this, &CVU_Widget::rueckmeldung_slot);
}

bool CVU_Widget::ist_editierbar() const { return feditierbar && fstoerung && !fstoerung->ist_schreibgeschuetzt(); }

void CVU_Widget::setze_editierbar(bool aeditierbar)
{
    feditierbar = aeditierbar;
    form.visualButton->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{form.neuVersorgButton, form.AlleVULoeschenButton,
                                                      form.rueckmeldungButton, form.autoVersorgButton,
                                                      form.fausgefstromLineEdit})
        w->setEnabled(aeditierbar);
    form.neuVersorgKundenButton->setEnabled(aeditierbar && fkundentrafo_knopf != 0);
    form.autoVUNISButton->setEnabled(aeditierbar);
    form.autoVUNLSButton->setEnabled(aeditierbar);
    if (!aeditierbar && gib_einstellung(CQString("/Privat/VU_Generator_Knopf_Aktiv")).toBool()) {
        form.autoVUNISButton->setEnabled(true);
        form.autoVUNLSButton->setEnabled(true);
    }
}

void CVU_Widget::setze_stoerung(CStoerung* astoerung)
{
    pruefe_zeiger(astoerung);
    fstoerung = astoerung;
    CVU_WidgetForm& f = form;
    const CStoerung& st = *astoerung;
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool oe = st.ist_erfassungsmodus_2_oder_3();
    const bool ns = st.ist_niederspannung();
    const bool ms = st.ist_mittelspannung();
    const bool hs = !ns && !ms;
    const auto zeige = [](std::initializer_list<QWidget*> liste, bool an) {
        for (QWidget* w : liste) w->setVisible(an);
    };

    if (!oe) zeige({f.energietextLabel, f.fenergienetztextLabel, f.fenergieWVtextLabel, f.fanzWVtextLabel}, false);
    if (!st.ist_schema_i()) {
        zeige({f.Label_SchemaI, f.frnitextLabel, f.Label_SchemaIMin, f.frniMintextLabel}, false);
    } else if (ns) {
        f.Label_SchemaI->setText(tr("Unterbrochene LV-Abgänge"));
        f.Label_SchemaIMin->setText(tr("Unterbrochene LV-AbgängeMinuten"));
    } else if (ms) {
        f.Label_SchemaI->setText(tr("Unterbrochene Sonstige LV[MVA]"));
        f.Label_SchemaIMin->setText(tr("Unterbrochene SonstigeLVMinuten"));
    } else {
        f.Label_SchemaI->setText(tr("Unterbrochene Sonstige LV[MW]"));
        f.Label_SchemaIMin->setText(tr("Unterbrochene SonstigeLVMinuten"));
    }
    zeige({f.fenergiekundentextLabel, f.frn6textLabel, f.fro6textLabel, f.frn7textLabel, f.fro7textLabel,
           f.frttextLabel2, f.fro3ctextLabel2},
          false);
    if (st.gilt_modusregel(false)) {
        if (ns)
            zeige({f.frn6textLabel, f.fro6textLabel}, true);
        else
            zeige({f.frn7textLabel, f.fro7textLabel}, true);
    }
    if (ns) {
        f.neuVersorgKundenButton->hide();
        if (kv != 24 && kv != 5) f.autoVUNISButton->hide();
        zeige({f.Label_Groesse, f.frn2textLabel, f.frn4textLabel, f.Label_Groesse_x_min, f.fro3textLabel,
               f.fro4textLabel},
              false);
        if (oe || st.gib_jahr() < 2006) {
            f.LabelKunden->setText(tr("Unterbrochene Netzkunden"));
            f.LabelKunden_x_min->setText(tr("Unterbrochene KundenMinuten"));
        } else if (st.ist_schema_i() && vu_seite::ist_netzwert8_eins(st)) {
            zeige({f.LabelKunden, f.frttextLabel, f.frn6textLabel, f.LabelKunden_x_min, f.fro3ctextLabel,
                   f.fro6textLabel},
                  false);
        } else {
            f.LabelKunden->setText(tr("Unterbrochene Letztverbraucher"));
            f.LabelKunden_x_min->setText(tr("Unterbrochene LetztverbraucherMinuten"));
        }
    } else if (ms) {
        if (!ist_in(kv, {1, 2, 5, 10, 16, 20, 36, 22, 24, 25})) f.autoVUNISButton->hide();
        if (kv == 24)
            f.autoVUNLSButton->show();
        else if (kv == 2 && st.ist_gemeindeschluessel_angegeben())
            f.anztextLabel->setText(tr("Anzahl ausgef. Transformatoren"));
    } else {
        f.Label_Groesse->setText(tr("Unterbrochene Wirkleistung [MW]"));
        f.Label_Groesse_x_min->setText(tr("Unterbrochene MWMinuten"));
        if (!ist_in(kv, {1, 16, 22})) f.autoVUNISButton->hide();
    }
    if (st.gib_jahr() < 2006)
        zeige({f.frn4textLabel, f.fro4textLabel, f.fanzkundentextLabel, f.neuVersorgKundenButton}, false);
    if (!(kv == 2 && ms)) zeige({f.anztextLabel, f.fanznetztextLabel, f.fanzkundentextLabel}, false);
    if (kv == 24 && (st.pruefe_anlass_kategorie() || st.ist_anlass_90())) f.rueckmeldungButton->show();
    if (kv == 3 && ms && st.hat_uwsw_angabe()) {
        f.fausgefstromLineEdit->setze_validator(new CDoubleValidator(0, 9999999, 2, f.fausgefstromLineEdit));
        setze_hintergrundfarbe(f.fausgefstromLineEdit, gib_sv_farbe_nichtvdn().gib_qcolor());
        connect(f.fausgefstromLineEdit, &QLineEdit::textChanged, this, &CVU_Widget::ausgefstromSlot,
                Qt::UniqueConnection);
    } else {
        zeige({f.NGLtextLabel, f.fNGLtextLabel, f.fausgefstromLabel, f.fausgefstromLineEdit}, false);
    }
    f.VUdauertextLabel->setText(tr("VU -Dauer %1 Min./max./Anzahl").arg(gib_dauer_format_text()));
    if (!ns && (!ist_kundengenaue_erfassung() || !ms))
        zeige({f.LabelKunden, f.LabelKunden_x_min, f.frttextLabel, f.fro3ctextLabel}, false);
    if (oe) {
        f.LabelKunden->setText(tr("Unterbrochene Netzbenutzer"));
        f.LabelKunden_x_min->setText(tr("Unterbrochene NetzbenutzerMinuten"));
        zeige({f.neuVersorgKundenButton, f.frn4textLabel, f.fro4textLabel}, false);
        zeige({f.LabelKunden, f.LabelKunden_x_min, f.frttextLabel, f.fro3ctextLabel}, true);
        if (!ns) f.anztextLabel->show();
        if (ms)
            zeige({f.frn7textLabel, f.fro7textLabel, f.frn6textLabel, f.fro6textLabel, f.fanzWVtextLabel}, true);
        else
            zeige({f.fanzWVtextLabel, f.fenergieWVtextLabel}, false);
        if (ms || hs) f.fanznetztextLabel->show();
    }
    const bool stationen = kv != 41 && gib_vu_verbindung() != nullptr;
    if (!stationen) f.autoVersorgButton->hide();
    if (kv == 10) f.autoVUNISButton->setText(tr("VU MAXIMO"));
    const QString basis = ist_in(kv, {5, 16, 22, 24, 25}) ? tr("Versorgungsstufe manuell") : tr("Neue Versorgungsstufe");
    f.neuVersorgButton->setText(basis + QLatin1Char(' ') + (st.ist_vu_gruppiert() ? tr("(US)") : tr("(WS)")));
    lese_werte_neu();
}

void CVU_Widget::lese_werte_neu()
{
    pruefe_zeiger(fstoerung);
    const QSignalBlocker sperre(this);
    const vu_seite::SWerte werte = vu_seite::berechne(*fstoerung, gib_ovmisc_kundenversion(), ist_kundengenaue_erfassung());
    for (const auto& [name, text] : werte.texte)
        if (auto* label = findChild<QLabel*>(name)) label->setText(text);
    for (const auto& [name, an] : werte.sichtbar)
        if (auto* w = findChild<QWidget*>(name)) w->setVisible(an);
    if (werte.kundentrafo_knopf >= 0) {
        fkundentrafo_knopf = werte.kundentrafo_knopf;
        form.neuVersorgKundenButton->setEnabled(werte.kundentrafo_knopf == 1 && feditierbar);
    }
    if (werte.mit_strom) {
        // Showing the value must not write it back.
        const QSignalBlocker stumm(form.fausgefstromLineEdit);
        form.fausgefstromLineEdit->setText(werte.strom_text);
    }
}

void CVU_Widget::ausgefstromSlot()
{
    if (!fstoerung) return;
    if (!ist_editierbar()) return;
    bool ok = false;
    const double strom = CQString(form.fausgefstromLineEdit->text()).toDouble(&ok);
    if (!ok) {
        form.fNGLtextLabel->setText(QString());
        return;
    }
    fstoerung->setze_ausgef_zevav(strom);
    form.fNGLtextLabel->setText(
        strom == 99999999.0 ? QString()
                            : vu_seite::wert_text(vu_seite::nicht_gelieferte_leistung(strom, static_cast<int>(fstoerung->schluessel().spgruppe))));
}

void CVU_Widget::neueVersorgung_slot()
{
    if (!ist_editierbar()) return;
    emit neueVersorgung_signal();
}

void CVU_Widget::neueVersorgungKunden_Slot()
{
    if (!ist_editierbar()) return;
    emit neueVersorgungKunden_signal();
}

void CVU_Widget::AlleVULoeschenSlot()
{
    if (!ist_editierbar()) return;
    QMessageBox frage(QMessageBox::Question, gib_programmname(), tr("Alle Versorgungsstufen löschen?"),
                      QMessageBox::NoButton, this);
    frage.setObjectName(QStringLiteral("AlleVULoeschenFrage"));
    QPushButton* ja = frage.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(ja);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() == ja) emit LoescheAlleVU_signal();
}

void CVU_Widget::melde_fehlend(const QString& was)
{
    melde_warnung(this, gib_programmname(), CQString(tr("%1 ist nicht verfügbar.").arg(was)));
}

void CVU_Widget::nach_generator(int erzeugt)
{
    // A read-only fault takes nothing from the generator.
    if (erzeugt <= 0 || !ist_editierbar()) return;
    emit refreshVersorgung_signal();
    if (auto* f = dynamic_cast<CErfassungsform*>(ferfassung)) f->uebernimm_stufenzeiten();
}

void CVU_Widget::autoVersorg_slot()
{
    if (!fstoerung) return;
    const auto& hook = gib_unterbrechungsdienste().zeige_generator;
    if (!hook) return melde_fehlend(tr("Der Versorgungsstufen-Generator"));
    nach_generator(hook(this, fstoerung, nullptr, ferfassung, false, false));
}

void CVU_Widget::autoNIS_slot()
{
    if (!fstoerung) return;
    const SUnterbrechungsDienste& d = gib_unterbrechungsdienste();
    if (gib_ovmisc_kundenversion() == 24) {
        if (!d.zeige_generator_huvanto) return melde_fehlend(tr("Der Versorgungsstufen-Generator"));
        return nach_generator(d.zeige_generator_huvanto(this, fstoerung, 0));
    }
    if (!d.zeige_generator) return melde_fehlend(tr("Der Versorgungsstufen-Generator"));
    nach_generator(d.zeige_generator(this, fstoerung, nullptr, ferfassung, false, true));
}

void CVU_Widget::autoNLS_slot()
{
    if (!fstoerung) return;
    const auto& hook = gib_unterbrechungsdienste().zeige_generator_huvanto;
    if (!hook) return melde_fehlend(tr("Der Versorgungsstufen-Generator"));
    nach_generator(hook(this, fstoerung, 1));
}

void CVU_Widget::visualisiere_slot()
{
    if (!fstoerung) return;
    const auto& hook = gib_unterbrechungsdienste().zeige_stufengrafik;
    if (!hook) return melde_fehlend(tr("Die Grafik der Versorgungsstufen"));
    hook(fstoerung, gib_mdi_bereich());
}

void CVU_Widget::rueckmeldung_slot()
{
    if (!ist_editierbar()) return;
    std::map<int, std::pair<CZeitVDN, CZeitVDN>> zeiten;
    for (CAuftrag* auftrag : fstoerung->gib_auftraege()) {
        if (!auftrag) continue;
        if (CAuftrag::gib_art_nummer(QString(auftrag->gib_art())) == 4) return;
        const CZeitVDN beginn = auftrag->gib_zeit(AUFTRAG_BEGINN_GEMELDET);
        const CZeitVDN ende = auftrag->gib_zeit(AUFTRAG_ENDE_GEMELDET);
        if (!beginn.ist_ungueltig() && !ende.ist_ungueltig()) zeiten.emplace(auftrag->gib_nummer(), std::make_pair(beginn, ende));
    }
    for (CVersorgungsstufen* stufe : fstoerung->gib_versorgungsstufen()) {
        const auto it = zeiten.find(stufe->gib_int1());
        if (it == zeiten.end()) continue;
        stufe->setze_beginn(it->second.first, false, false);
        stufe->setze_ende(it->second.second, false);
    }
    emit refreshVersorgung_signal();
}

#include "damage/cschemacwidget.h"

#include "damage/schadenseite_hilfen.h"
#include "ui_schemac.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/schadensorte.h"

#include <QIntValidator>

using namespace schadenseite;

namespace {
// Role of the position in the station in the damage's registry.
constexpr unsigned ROLLE_LAGE = 0;

bool ist_station(int nummer) { return ist_umspannwerk(nummer, true) || ist_netzstation(nummer, true); }
}  // namespace

CSchemaCWidget::CSchemaCWidget(QWidget* eltern, const char* name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), form(std::make_unique<Ui::ui_schemac>())
{
    form->setupUi(this);
    blockiere_signale(true);
    Ui::ui_schemac& f = *form;
    f.fbaujahrlineEdit->setValidator(new QIntValidator(1900, 2050, this));
    for (CPopupAuswahl* a : {f.flage_stationAuswahl, f.fkonstruktionstypAuswahl, f.fantriebstypAuswahl,
                             f.ffunktionstypAuswahl, f.fanlassAuswahl, f.fursacheAuswahl, f.fschadensortAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &CSchemaCWidget::auswahl_geandert_slot);
    connect(f.fbaujahrlineEdit, &QLineEdit::textChanged, this, &CSchemaCWidget::jahrtext_slot);
    connect(f.fnennleistunglineEdit, &QLineEdit::textChanged, this, &CSchemaCWidget::sr_slot);
    connect(f.fschaetzungcheckBox, &QCheckBox::toggled, this, &CSchemaCWidget::schaetzung_slot);
    blockiere_signale(false);
}

CSchemaCWidget::~CSchemaCWidget() { nimm_schnittstellen_zurueck(fschaden, rollen()); }

CSchnittstellenRollen CSchemaCWidget::rollen() const
{
    const Ui::ui_schemac& f = *form;
    return {{e_d_s_so_konst, f.fkonstruktionstypAuswahl}, {e_d_s_so_antrieb, f.fantriebstypAuswahl},
            {e_d_s_so_funktion, f.ffunktionstypAuswahl},  {e_d_s_sanlass, f.fanlassAuswahl},
            {e_d_s_ursache, f.fursacheAuswahl},           {e_d_s_so_ort, f.fschadensortAuswahl},
            {ROLLE_LAGE, f.flage_stationAuswahl}};
}

void CSchemaCWidget::blockiere_signale(bool an)
{
    fblockiert = an;
    blockSignals(an);
    const Ui::ui_schemac& f = *form;
    for (CPopupAuswahl* a : {f.flage_stationAuswahl, f.fkonstruktionstypAuswahl, f.fantriebstypAuswahl,
                             f.ffunktionstypAuswahl, f.fanlassAuswahl, f.fursacheAuswahl, f.fschadensortAuswahl})
        a->blockSignals(an);
}

void CSchemaCWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    if (!fschaden) return;
    Ui::ui_schemac& f = *form;
    blockiere_signale(true);
    bereite_vor(f.flage_stationAuswahl, EVdnKatalog::Ort_UW_ONS, CQString(),
                tr("- Bitte Auswahl Lage innerhalb der Station -"));
    bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, CQString(), tr("- Bitte Auswahl Schadenort -"));
    bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::Konstruktionstyp, CQString(),
                tr("- Bitte Auswahl Konstruktionstyp -"));
    bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::Funktionstyp, CQString(),
                tr("- Bitte Auswahl Funktionstyp -"));
    bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, CQString(), tr("- Bitte Auswahl Antriebstyp -"));
    bereite_vor(f.fanlassAuswahl, EVdnKatalog::Schadensanlass, CQString(), tr("- Bitte Auswahl Schadensanlass -"));
    bereite_vor(f.fursacheAuswahl, EVdnKatalog::Schadensursache, CQString(),
                tr("- Bitte Auswahl Schadensursache -"));
    uebergib_schnittstellen(*fschaden, rollen());

    aktualisiere_felder();
    blockiere_signale(true);

    const CQString ort = fschaden->gib_string(e_d_s_seort);
    if (ist_station(fschaden->gib_anlagennummer()) && ort.size() > 2)
        zeige_schluessel(f.flage_stationAuswahl, EVdnKatalog::Ort_UW_ONS, CQString(ort.mid(2, 1)), false);
    zeige_schluessel(f.fkonstruktionstypAuswahl, EVdnKatalog::Konstruktionstyp,
                     fschaden->gib_string(e_d_s_so_konst), false);
    zeige_schluessel(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, fschaden->gib_string(e_d_s_so_antrieb),
                     false);
    zeige_schluessel(f.fanlassAuswahl, EVdnKatalog::Schadensanlass, fschaden->gib_string(e_d_s_sanlass), false);
    zeige_schluessel(f.ffunktionstypAuswahl, EVdnKatalog::Funktionstyp, fschaden->gib_string(e_d_s_so_funktion),
                     false);
    zeige_schluessel(f.fursacheAuswahl, EVdnKatalog::Schadensursache, fschaden->gib_string(e_d_s_ursache), false);
    zeige_schluessel(f.fschadensortAuswahl, EVdnKatalog::Schadensort, fschaden->gib_string(e_d_s_so_ort), false);
    f.fbaujahrlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_so_baujahr)));
    f.fschaetzungcheckBox->setChecked(fschaden->gib_bool(e_d_b_jahr_geschaetzt));
    f.fnennleistunglineEdit->setText(double_text(fschaden->gib_double(e_d_d_so_sr)));
    blockiere_signale(false);
}

void CSchemaCWidget::aktualisiere_felder()
{
    blockiere_signale(true);
    Ui::ui_schemac& f = *form;
    zeige({f.Llage_station, f.flage_stationAuswahl, f.LAntriebstyp, f.fantriebstypAuswahl, f.Lkonstruktionstyp,
           f.fkonstruktionstypAuswahl, f.Lfunktionstyp, f.ffunktionstypAuswahl, f.Lnennleistung,
           f.fnennleistunglineEdit, f.LMVA, f.Lschadensort, f.fschadensortAuswahl},
          false);
    const CQString ort_prompt = tr("- Bitte Auswahl Schadenort -");
    const CQString konst_prompt = tr("- Bitte Auswahl Konstruktionstyp -");
    const CQString antrieb_prompt = tr("- Bitte Auswahl Antriebstyp -");
    const CQString funktion_prompt = tr("- Bitte Auswahl Funktionstyp -");
    auto schadensort = [&](const char* gruppe) {
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, gruppe, ort_prompt);
        zeige({f.Lschadensort, f.fschadensortAuswahl}, true);
    };
    auto konstruktion = [&](const char* gruppe) {
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::Konstruktionstyp, gruppe, konst_prompt);
        zeige({f.Lkonstruktionstyp, f.fkonstruktionstypAuswahl}, true);
    };
    auto antrieb = [&](const char* gruppe) {
        bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, gruppe, antrieb_prompt);
        zeige({f.LAntriebstyp, f.fantriebstypAuswahl}, true);
    };
    auto funktion = [&](const char* gruppe) {
        bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::Funktionstyp, gruppe, funktion_prompt);
        zeige({f.Lfunktionstyp, f.ffunktionstypAuswahl}, true);
    };

    const int n = fschaden ? fschaden->gib_anlagennummer() : static_cast<int>(KEIN_WERT);
    if (ist_station(n)) {
        zeige({f.Llage_station, f.flage_stationAuswahl}, true);
        const CQString ort = fschaden->gib_string(e_d_s_seort);
        const QString lage = ort.size() > 2 ? ort.mid(2, 1) : QStringLiteral(".");
        switch (gib_ortnummer(lage)) {
        case 1:
            schadensort("USS");
            konstruktion("SS");
            break;
        case 2:
            schadensort("ULS");
            konstruktion("LS");
            antrieb("LS");
            break;
        case 3:
        case 4:
            schadensort("UTS");
            antrieb("TS");
            break;
        case 7: funktion("TS"); break;
        case 8:
        case 9:
        case 10:
            schadensort("UTR");
            konstruktion("TR");
            zeige({f.Lnennleistung, f.fnennleistunglineEdit, f.LMVA}, true);
            break;
        case 11: konstruktion("GG"); break;
        default: break;
        }
    } else if (ist_kabelanlage(n, true)) {
        if (n == 10) {
            konstruktion("EV");
        } else if (n == 12) {
            konstruktion("MU");
            funktion("MU");
        }
    } else if (ist_freileitung(n, true)) {
        if (n == 16) {
            schadensort("MS");
            antrieb("MS");
            funktion("MS");
        } else if (n == 15) {
            konstruktion("MA");
        } else if (n == 13) {
            konstruktion("IS");
        }
    }
    blockiere_signale(false);
}

void CSchemaCWidget::loesche_auswahlen(bool mit_ort)
{
    if (!fschaden) return;
    Ui::ui_schemac& f = *form;
    fschaden->setze_string(e_d_s_so_konst, CQString());
    fschaden->setze_string(e_d_s_so_antrieb, CQString());
    fschaden->setze_string(e_d_s_so_funktion, CQString());
    if (mit_ort) {
        fschaden->setze_string(e_d_s_so_ort, CQString());
        f.fschadensortAuswahl->setze_text(CQString());
        f.flage_stationAuswahl->setze_text(CQString());
    }
    f.fkonstruktionstypAuswahl->setze_text(CQString());
    f.ffunktionstypAuswahl->setze_text(CQString());
    f.fantriebstypAuswahl->setze_text(CQString());
    emit pruefe_daten_signal();
}

void CSchemaCWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fschaden || !aauswahl) return;
    blockSignals(true);
    Ui::ui_schemac& f = *form;
    const CQString schluessel = aauswahl->gib_schluessel();
    if (!schluessel.isEmpty()) {
        if (aauswahl == f.fkonstruktionstypAuswahl)
            uebernimm_schluessel(aauswahl, fschaden, e_d_s_so_konst, "CSchemaCWidget", __LINE__);
        else if (aauswahl == f.fantriebstypAuswahl)
            uebernimm_schluessel(aauswahl, fschaden, e_d_s_so_antrieb, "CSchemaCWidget", __LINE__);
        else if (aauswahl == f.fanlassAuswahl)
            uebernimm_schluessel(aauswahl, fschaden, e_d_s_sanlass, "CSchemaCWidget", __LINE__);
        else if (aauswahl == f.ffunktionstypAuswahl)
            uebernimm_schluessel(aauswahl, fschaden, e_d_s_so_funktion, "CSchemaCWidget", __LINE__);
        else if (aauswahl == f.fursacheAuswahl)
            uebernimm_schluessel(aauswahl, fschaden, e_d_s_ursache, "CSchemaCWidget", __LINE__);
        else if (aauswahl == f.fschadensortAuswahl) {
            uebernimm_schluessel(aauswahl, fschaden, e_d_s_so_ort, "CSchemaCWidget", __LINE__);
            loesche_auswahlen(false);
            aktualisiere_felder();
        } else if (aauswahl == f.flage_stationAuswahl) {
            CQString ort = fschaden->gib_string(e_d_s_seort);
            if (ist_station(gib_anlagennummer(ort, true)) && ort.size() > 2) {
                ort[2] = schluessel[0];
                fschaden->setze_string(e_d_s_seort, ort);
                loesche_auswahlen(false);
                aktualisiere_felder();
            }
        }
    }
    blockSignals(false);
    emit pruefe_daten_signal();
}

void CSchemaCWidget::jahrtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_so_baujahr, lies_uint(form->fbaujahrlineEdit->text()));
    emit pruefe_daten_signal();
}

void CSchemaCWidget::sr_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_double(e_d_d_so_sr, lies_double(form->fnennleistunglineEdit->text()));
    emit pruefe_daten_signal();
}

void CSchemaCWidget::schaetzung_slot(bool aw)
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_bool(e_d_b_jahr_geschaetzt, aw);
    emit pruefe_daten_signal();
}

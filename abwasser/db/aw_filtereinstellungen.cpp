#include "abwasser/db/aw_filtereinstellungen.h"

#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/sektor_zeitfenster.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A stored bound; a text of no supported form or with fields out of range
// gives an invalid time.
CZeitVDN lies_zeit(CQStringSteuer& variable)
{
    CZeitVDN zeit;
    const std::string text = variable.gib_wert();
    if (text.empty()) return zeit;
    try {
        zeit.setze_text(text);
    } catch (CFehlerBasis&) {
        zeit = CZeitVDN();
    }
    if (!zeit.ist_ungueltig() && !zeit.gib_qdatetime().isValid()) zeit = CZeitVDN();
    return zeit;
}

// "id;" at the start of the list or behind a non-word character.
QRegularExpression eintrag_muster(const QString& id)
{
    return QRegularExpression(QStringLiteral("\\b%1;").arg(QRegularExpression::escape(id)));
}

}  // namespace

bool gib_aw_stoerungsfilter_aktiv() { return gib_sv_abwasserfilter_filter_aktiv().gib_wert() == E_JA; }

void setze_aw_stoerungsfilter_aktiv(bool aktiv)
{
    gib_sv_abwasserfilter_filter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

unsigned int gib_aw_stoerungsfilter_auswahlart() { return gib_sv_abwasserfilter_auswahlart().gib_wert(); }

void setze_aw_stoerungsfilter_auswahlart(unsigned int art) { gib_sv_abwasserfilter_auswahlart().setze_wert(art); }

unsigned int gib_aw_stoerungsfilter_monate() { return gib_sv_abwasserfilter_monate().gib_wert(); }

void setze_aw_stoerungsfilter_monate(unsigned int monate) { gib_sv_abwasserfilter_monate().setze_wert(monate); }

bool gib_aw_stoerungsfilter_zukuenftige()
{
    return gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen().gib_wert() == E_JA;
}

void setze_aw_stoerungsfilter_zukuenftige(bool zukuenftige)
{
    gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen().setze_wert(zukuenftige ? E_JA : E_NEIN);
}

CZeitVDN gib_aw_stoerungsfilter_von() { return lies_zeit(gib_sv_abwasserfilter_zeitbereich_von()); }

CZeitVDN gib_aw_stoerungsfilter_bis() { return lies_zeit(gib_sv_abwasserfilter_zeitbereich_bis()); }

void setze_aw_stoerungsfilter_von(const CZeitVDN& zeit)
{
    gib_sv_abwasserfilter_zeitbereich_von().setze_wert(zeit.gib_datum_zeit_text(true, true, false));
}

void setze_aw_stoerungsfilter_bis(const CZeitVDN& zeit)
{
    gib_sv_abwasserfilter_zeitbereich_bis().setze_wert(zeit.gib_datum_zeit_text(true, true, false));
}

bool ist_stoerungsfilter_aus() { return !gib_aw_stoerungsfilter_aktiv() || gib_aw_stoerungsfilter_auswahlart() == 0; }

bool gib_aw_stoerungsfilter_zeitraum(const QDate& heute, SAWStoerungsfilterZeitraum& zeitraum)
{
    zeitraum = SAWStoerungsfilterZeitraum();
    if (ist_stoerungsfilter_aus()) return false;
    const unsigned int art = gib_aw_stoerungsfilter_auswahlart();
    if (art == 1) {
        zeitraum.von = gib_aw_stoerungsfilter_von();
        zeitraum.bis = gib_aw_stoerungsfilter_bis();
        return !zeitraum.von.ist_ungueltig() && !zeitraum.bis.ist_ungueltig();
    }
    if (art != 2) return false;
    int jahr = 0;
    int monat = 0;
    gib_sektor_fenster_startmonat(heute.year(), heute.month(), gib_aw_stoerungsfilter_monate(), jahr, monat);
    zeitraum.von = CZeitVDN(1, monat, jahr, 0, 0, 0, 0);
    zeitraum.bis = CZeitVDN(heute.day(), heute.month(), heute.year(), 23, 59, 59, 0);
    zeitraum.ohne_ende = gib_aw_stoerungsfilter_zukuenftige();
    return true;
}

bool ist_aw_netzfilter_aktiv() { return gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().gib_wert() == E_JA; }

void setze_aw_netzfilter_aktiv(bool aktiv)
{
    gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

QString gib_aw_netzfilter_text() { return gib_sv_abwassernetzfilter_netze().gib_qwert(); }

void setze_aw_netzfilter_text(const QString& text) { gib_sv_abwassernetzfilter_netze().setze_qwert(CQString(text)); }

std::set<int> gib_netzfilter_ids() { return lies_aw_netzfilter_ids(gib_aw_netzfilter_text()); }

std::set<int> lies_aw_netzfilter_ids(const QString& text)
{
    std::set<int> ids;
    QStringList teile = text.split(QLatin1Char(';'));
    // The piece behind the last separator does not count.
    teile.removeLast();
    for (const QString& teil : teile) {
        bool ok = false;
        const int id = teil.trimmed().toInt(&ok, 10);
        if (ok) ids.insert(id);
    }
    return ids;
}

QString netzfilter_mit(const QString& liste, const QString& id)
{
    if (id.isEmpty() || liste.contains(eintrag_muster(id))) return liste;
    QString neu = liste;
    // A last entry without its separator keeps its own id.
    if (!neu.isEmpty() && !neu.endsWith(QLatin1Char(';'))) neu += QLatin1Char(';');
    return neu + QStringLiteral("%1;").arg(id);
}

QString netzfilter_ohne(const QString& liste, const QString& id)
{
    if (id.isEmpty()) return liste;
    QString neu = liste;
    neu.remove(eintrag_muster(id));
    return neu;
}

void netzfilter_fuege_hinzu(const QString& id)
{
    const QString alt = gib_aw_netzfilter_text();
    const QString neu = netzfilter_mit(alt, id);
    if (neu != alt) setze_aw_netzfilter_text(neu);
}

void netzfilter_entferne(const QString& id)
{
    const QString alt = gib_aw_netzfilter_text();
    const QString neu = netzfilter_ohne(alt, id);
    if (neu != alt) setze_aw_netzfilter_text(neu);
}

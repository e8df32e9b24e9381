/*
 * Binds the general catalogue code to one sewage register, which holds the catalogue list and the
 * file name, and edits the setting of active plausibility classes. Every constructor enters its
 * object into that register, and lookup and reading work on it, so the file name has to be set
 * before lese_alle_infobasen runs. The settings are read afresh on each call, so a change takes
 * effect at once.
 */
#include "abwasser/model/cawinfobasis.h"

#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/sektor_plausiklassen.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QStringList>

ORV_KLASSE_DEF(CAWInfoBasis, CSektorInfoBasis)

namespace {

// Never destroyed: catalogues may leave it at program end.
SSektorInfoRegister& aw_register()
{
    static auto* r = new SSektorInfoRegister("abwasser_statistik.inf");
    return *r;
}

SSektorInfoRegeln aw_regeln()
{
    SSektorInfoRegeln regeln;
    regeln.gruppe_ohne_aufnahme_wird_aktuell = true;
    regeln.nur_endschluessel_beachten = false;
    return regeln;
}

}  // namespace

CAWInfoBasis::CAWInfoBasis(const CQString& name) : CSektorInfoBasis(name, aw_register(), aw_regeln()) {}

// The base is built from the name instead of being copied, so the new object registers itself.
// Since lookup returns the first match, finde_katalog still finds the earlier catalogue of that
// name.
CAWInfoBasis::CAWInfoBasis(const CAWInfoBasis& andere)
    : CSektorInfoBasis(andere.gib_name(), aw_register(), aw_regeln())
{
    setze_gelesen();
}

CAWInfoBasis::~CAWInfoBasis() = default;

const std::vector<CSektorInfoBasis*>& CAWInfoBasis::gib_kataloge()
{
    return aw_register().kataloge;
}

CAWInfoBasis* CAWInfoBasis::finde_katalog(const CQString& name)
{
    // The downcast relies on this register holding CAWInfoBasis objects only; nothing but the
    // constructors above passes it to the base.
    return static_cast<CAWInfoBasis*>(CSektorInfoBasis::finde(aw_register(), name));
}

const CQString& CAWInfoBasis::gib_katalogdatei()
{
    return aw_register().dateiname;
}

void CAWInfoBasis::setze_katalogdatei(const CQString& datei)
{
    aw_register().dateiname = datei;
}

unsigned CAWInfoBasis::gib_aw_erfassungsmodus()
{
    return gib_sv_abwasser_erfassungsmodus().gib_wert();
}

void CAWInfoBasis::setze_aw_erfassungsmodus(unsigned modus)
{
    gib_sv_abwasser_erfassungsmodus().setze_wert(modus);
}

unsigned CAWInfoBasis::gib_erfassungsmodus() const
{
    return gib_aw_erfassungsmodus();
}

CSektorInfoBasis* CAWInfoBasis::erzeuge_katalog(const CQString& name) const
{
    // Stays registered until program end, as the declared catalogues.
    return new CAWInfoBasis(name);
}

void lese_alle_infobasen()
{
    CSektorInfoBasis::lese_alle(aw_register());
}

QList<int> gib_aktive_plausiklassen()
{
    QList<int> klassen;
    for (int klasse : gib_plausiklassen_aus_text(gib_sv_abwasser_plausi_classes().gib_qwert()))
        klassen.append(klasse);
    return klassen;
}

bool ist_plausiklasse_aktiv(int klasse)
{
    return gib_aktive_plausiklassen().contains(klasse);
}

void setze_aw_plausiklasse(int klasse, bool aktiv)
{
    // Leaves the setting unwritten when nothing would change. This also keeps an active class from
    // being added twice.
    if (klasse == 0 || ist_plausiklasse_aktiv(klasse) == aktiv) return;
    QString text;
    // Rebuilds the whole text. From the active classes 0, 3 and 5, switching off 3 gives "0;5;",
    // and switching on 7 gives "0;3;5;7".
    for (int n : gib_aktive_plausiklassen()) {
        if (n == klasse) continue;
        text += QString::number(n) + QLatin1Char(';');
    }
    if (aktiv) text += QString::number(klasse);
    gib_sv_abwasser_plausi_classes().setze_qwert(CQString(text));
}

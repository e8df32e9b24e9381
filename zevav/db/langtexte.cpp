// Packed long texts, the remark and force-majeure text rows and their
// queries.
#include "zevav/db/langtexte.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/model/cstoerung.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace CImport {

namespace {

constexpr unsigned int kHgId = 791;       // ei_hg_i_rid
constexpr unsigned int kHgStoerung = 792; // ei_hg_i_stoerid
constexpr unsigned int kHgText = 793;     // ei_hg_s_text

int& bemerkungsspalten()
{
    static int anzahl = 1;
    return anzahl;
}

enum class EText { Bemerkung, Bemerkung2, Bemerkung3, Leitsystem };

// Which text goes into which block, per customer version.
struct SPackung {
    unsigned int spalte = edbs_Coment_spalte;
    QVector<EText> bloecke;
};

bool gib_packung(unsigned int version, SPackung& packung)
{
    using E = EText;
    switch (version) {
    case 1:
    case 2:
    case 17:
        packung = {edbs_Coment_spalte, {E::Bemerkung, E::Leitsystem}};
        return true;
    case 3:
        packung = {edbs_Leit_spalte, {E::Leitsystem, E::Bemerkung, E::Bemerkung2}};
        return true;
    case 5:
        packung = {edbs_Coment_spalte, {E::Bemerkung, E::Bemerkung2, E::Bemerkung3}};
        return true;
    case 6:
        packung = {edbs_Coment_spalte, {E::Bemerkung, E::Bemerkung2}};
        return true;
    case 10:
        packung = {edbs_Leit_spalte, {E::Leitsystem, E::Bemerkung}};
        return true;
    case 11:
        packung = {edbs_Coment_spalte, {E::Bemerkung, E::Bemerkung3}};
        return true;
    default:
        return false;
    }
}

CQString gib_text(const CStoerung& s, EText text)
{
    switch (text) {
    case EText::Bemerkung: return s.gib_bemerkung();
    case EText::Bemerkung2: return s.gib_bemerkung2();
    case EText::Bemerkung3: return s.gib_bemerkung3();
    case EText::Leitsystem: return s.gib_leitsystem();
    }
    return CQString();
}

void setze_text(CStoerung& s, EText text, const CQString& wert)
{
    switch (text) {
    case EText::Bemerkung: s.setze_bemerkung(wert); break;
    case EText::Bemerkung2: s.setze_bemerkung2(wert); break;
    case EText::Bemerkung3: s.setze_bemerkung3(wert); break;
    case EText::Leitsystem: s.setze_leitsystem(wert); break;
    }
}

// Packed column of the row: the non-empty blocks to their members; without
// the marker the log line and the whole text, when not empty, to block 0's
// member.
void entpacke(CStoerung& s, const SPackung& packung, const CQString& text, const char* spaltentext)
{
    if (!text.contains(QLatin1String("<Zel-EOB>"))) {
        CQCat::gib_instanz()->info(CQString(QString::fromLatin1(spaltentext) +
                                            QStringLiteral(" ohne Zel-EOB, STID %1 Laenge %2")
                                                .arg(s.gib_iddatenbank())
                                                .arg(text.size())));
        if (!text.isEmpty())
            setze_text(s, packung.bloecke.front(), text);
        return;
    }
    const QStringList bloecke = zerlege_textbloecke(text, packung.bloecke.size());
    for (int i = 0; i < packung.bloecke.size(); ++i)
        if (!bloecke.at(i).isEmpty())
            setze_text(s, packung.bloecke.at(i), CQString(bloecke.at(i)));
}

bool hat_spalte(const QSqlQuery& abfrage, int position)
{
    return abfrage.record().count() > position;
}

// Traces the row; the fault of a valid row: from the registry by the id at
// position (handed back), else the one given.
CStoerung* finde_zeilenstoerung(QSqlQuery& abfrage, int spuren, int position,
                                CStoerung*& stoerung, bool nach_id)
{
    CIDataBase::protokolliere_sql_zeile(abfrage, spuren, false);
    if (!abfrage.isValid())
        return nullptr;
    if (nach_id)
        stoerung = finde_registrierte_stoerung(CIDataBase::gib_sql_int(abfrage.value(position)));
    return stoerung;
}

}  // namespace

CQString packe_textbloecke(const QStringList& bloecke)
{
    static const QRegularExpression marker(QStringLiteral("<Zel-EOB(=*)>"));
    QStringList maskiert;
    maskiert.reserve(bloecke.size());
    for (QString block : bloecke)
        maskiert << block.replace(marker, QStringLiteral("<Zel-EOB\\1=>"));
    return CQString(maskiert.join(QLatin1String(TEXTBLOCK_TRENNER)));
}

QStringList zerlege_textbloecke(const CQString& text, int anzahl)
{
    static const QRegularExpression maskiert(QStringLiteral("<Zel-EOB=(=*)>"));
    QStringList teile = QString(text).split(QLatin1String(TEXTBLOCK_TRENNER));
    QStringList bloecke;
    for (int i = 0; i < anzahl; ++i) {
        QString block = i < teile.size() ? teile.at(i) : QString();
        bloecke << block.replace(maskiert, QStringLiteral("<Zel-EOB\\1>"));
    }
    return bloecke;
}

CQString packe_stoerungstexte(const CStoerung& stoerung, unsigned int& spalte)
{
    SPackung packung;
    if (!gib_packung(gib_ovmisc_kundenversion(), packung)) {
        spalte = edbs_Coment_spalte;
        return stoerung.gib_bemerkung();
    }
    spalte = packung.spalte;
    QStringList bloecke;
    for (EText text : packung.bloecke)
        bloecke << gib_text(stoerung, text);
    return packe_textbloecke(bloecke);
}

CQString leseBLZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachId)
{
    gefunden = false;
    if (!gib_zevav_datenbank() || !CIDataBase::gib_datenbank())
        return CQString();
    CStoerung* s = finde_zeilenstoerung(abfrage, gib_bemerkungsspalten(), 0, stoerung, nachId);
    if (!s)
        return CQString();
    gefunden = true;

    const unsigned int version = gib_ovmisc_kundenversion();
    const bool leit_gepackt = version == 3 || version == 10;
    SPackung packung;
    const bool gepackt = gib_packung(version, packung);
    if (hat_spalte(abfrage, 1)) {
        const CQString text = CIDataBase::gib_sql_wert(abfrage.value(1));
        if (gepackt && !leit_gepackt)
            entpacke(*s, packung, text, "Comment");
        else
            s->setze_bemerkung(text);
    }
    if (gib_bemerkungsspalten() == 1)
        return CQString();
    if (hat_spalte(abfrage, 2)) {
        const CQString text = CIDataBase::gib_sql_wert(abfrage.value(2));
        if (leit_gepackt)
            entpacke(*s, packung, text, "edbs_Leit");
        else if (s->ist_erfassungsmodus_2_oder_3())
            s->setze_leitsystem(text);
    }
    return CQString();
}

CQString leseHGZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachId)
{
    if (!gib_zevav_datenbank() || !CIDataBase::gib_datenbank())
        return CQString();
    gefunden = false;
    CStoerung* s = finde_zeilenstoerung(abfrage, 3, 1, stoerung, nachId);
    if (!s)
        return CQString();
    gefunden = true;
    if (hat_spalte(abfrage, 2))
        s->setze_naturkatastrophe(CIDataBase::gib_sql_wert(abfrage.value(2)));
    return CQString();
}

CQString selectBL(int stoerungsId)
{
    bemerkungsspalten() = 1;
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    const CQString id = CIDataBase::gib_spaltenname_stoe(edbs_stid_spalte);
    const CQString text = CIDataBase::gib_spaltenname_stoe(edbs_Coment_spalte);
    const unsigned int version = gib_ovmisc_kundenversion();
    const bool mit_leit =
        version == 1 || version == 3 || version == 10 || ist_oesterreich_variante();
    if (mit_leit)
        bemerkungsspalten() += 1;
    const QString leit =
        mit_leit ? QStringLiteral(",%1").arg(CIDataBase::gib_spaltenname_stoe(edbs_Leit_spalte))
                 : QString();
    if (stoerungsId < 0)
        return CQString(QStringLiteral("SELECT ") + QStringLiteral("%1.").arg(tabelle) +
                        QStringLiteral("%1,%2").arg(id, text) + leit +
                        QStringLiteral(" FROM %1").arg(tabelle));
    return CQString(QStringLiteral("SELECT ") + QStringLiteral("%1,%2").arg(id, text) + leit +
                    QStringLiteral(" FROM %1").arg(tabelle) + QStringLiteral(" WHERE (") +
                    QStringLiteral(" %1=%2 );").arg(id).arg(stoerungsId));
}

CQString selectHG()
{
    bemerkungsspalten() = 1;
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    if (!struktur || !struktur->hat_tabelle(e_t_texthg))
        return CQString("SELECT ");
    const CDBTabelle* t = struktur->gib_tabelle(e_t_texthg);
    const CQString h = struktur->gib_tabellenname(e_t_texthg);
    return CQString(QStringLiteral("SELECT ") + QStringLiteral("%1,").arg(t->gib_spaltenname(kHgId)) +
                    QStringLiteral(" %1.").arg(h) + t->gib_spaltenname(kHgStoerung) +
                    QStringLiteral(",%1").arg(t->gib_spaltenname(kHgText)) +
                    QStringLiteral(" FROM %1").arg(h));
}

int gib_bemerkungsspalten() { return bemerkungsspalten(); }

}  // namespace CImport

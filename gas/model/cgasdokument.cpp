#include "gas/model/cgasdokument.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/documents/cdocupload.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cxmlschreiber.h"

ORV_KLASSE_DEF(CGasDokument, CObjekt)

const CDBTabelle* gib_gas_datensatz_tabelle(unsigned int tabelle);

namespace {

// The base name of a stored document name; empty for a name that is only
// a path or a reference to a folder.
QString basisname(const QString& name)
{
    QString text = name;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString basis = text.section(QLatin1Char('/'), -1);
    if (basis == QLatin1String(".") || basis == QLatin1String(".."))
        return QString();
    return basis;
}

}  // namespace

CGasDokument::CGasDokument(CGasStoerung* stoerung)
    : CSektorDatensatz(gib_gas_datensatz_tabelle(e_t_gasdocuments)), fstoerung(stoerung)
{
}

CGasDokument::~CGasDokument() = default;

void CGasDokument::ausgabe(std::ostream&) const {}

QStringList CGasDokument::gib_dokumente() const
{
    QStringList namen;
    for (const QString& name : gib_stringlist(e_gd_l_document)) {
        const QString basis = basisname(name);
        if (!basis.isEmpty())
            namen << basis;
    }
    return namen;
}

QStringList CGasDokument::gib_beschreibungen() const
{
    const QStringList namen = gib_stringlist(e_gd_l_document);
    const QStringList beschreibungen = gib_stringlist(e_gd_l_docdesc);
    QStringList ergebnis;
    for (int i = 0; i < namen.size(); ++i)
        if (!basisname(namen.at(i)).isEmpty())
            ergebnis << (i < beschreibungen.size() ? beschreibungen.at(i) : QString());
    return ergebnis;
}

void CGasDokument::setze_dokumente(const QStringList& namen, const QStringList& beschreibungen)
{
    QStringList n;
    QStringList b;
    for (int i = 0; i < namen.size(); ++i) {
        const QString basis = basisname(namen.at(i));
        if (basis.isEmpty())
            continue;
        n << basis;
        b << (i < beschreibungen.size() ? beschreibungen.at(i) : QString());
    }
    setze_stringlist(e_gd_l_document, n);
    setze_stringlist(e_gd_l_docdesc, b);
}

CQString CGasDokument::gib_dokumentenordner() { return gib_sv_gas_docuploadfolder().gib_qwert(); }

CQString CGasDokument::gib_dokumentpfad(const CQString& name) const
{
    return ::gib_dokumentpfad(gib_dokumentenordner(), CQString(fstoerung->gib_dateiname() + "_" + name));
}

bool CGasDokument::schreibe_dokumente_xml(CXmlSchreiber& schreiber) const
{
    const QStringList namen = gib_dokumente();
    if (!namen.isEmpty())
        schreiber.schreibe_dokumente(gib_dokumentenordner(), fstoerung->gib_dateiname(), namen,
                                     gib_beschreibungen());
    return true;
}

CQString CGasDokument::kopiere_dokumente_nach(CGasStoerung& ziel) const
{
    const QString quell_prefix = fstoerung->gib_dateiname() + "_";
    const QString ziel_prefix = ziel.gib_dateiname() + "_";
    QString meldungen = kopiere_dokumente(gib_dokumentenordner(), CQString(quell_prefix), CQString(ziel_prefix),
                                          CQString());
    QStringList namen = gib_dokumente();
    for (QString& name : namen)
        name.replace(quell_prefix, ziel_prefix);
    ziel.gib_dokumente().setze_dokumente(namen, gib_beschreibungen());
    if (CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff())
        meldungen += zugriff->save_documents_db(ziel, true);
    return CQString(meldungen);
}

CQString CGasDokument::loesche_dokumente()
{
    QString meldungen = ::loesche_dokumente(gib_dokumentenordner(), CQString(fstoerung->gib_dateiname() + "_"));
    if (CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff())
        meldungen += zugriff->delete_table_db(*fstoerung, e_t_gasdocuments);
    if (!meldungen.isEmpty())
        protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), "loesche_dokumente", CQString(meldungen));
    return CQString();
}

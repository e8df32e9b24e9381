#include "foundation/steuer/cqfehler.h"

#include "foundation/steuer/meldung.h"

#include <QObject>

namespace {

CQString ortszeile(int typ, KlassenId klasse, const QString& methode)
{
    if (klasse == nullptr)
        return CQString();
    QString ort;
    if (klasse == funktion_klasse())
        ort = QObject::tr("in Methode oder Funktion  %1: ").arg(methode);
    else
        ort = QObject::tr("in Klasse %1, Methode %2: ")
                  .arg(QString::fromStdString(klasse->gib_name()), methode);
    return CQString(CQFehler::gib_fehlertyp_text(typ) + QStringLiteral(": ") + ort);
}

} // namespace

CQFehler::CQFehler(const EFehlerTyp& typ, KlassenId klasse, const CQString& methode,
                   const CQString& text)
    : ftext(text), fmethode(methode), fklasse(klasse), ftyp(typ)
{
    try {
        if (ist_fehlerprotokoll_an())
            schreibe_fehlerlog_eintrag(ortszeile(ftyp, fklasse, fmethode).toStdString(),
                                       ftext.toStdString());
    } catch (...) {
        // The entry is lost; the error itself is complete.
    }
}

CQFehler::CQFehler(const EFehlerTyp& typ, const CQString& text) : ftext(text), ftyp(typ) {}

CQFehler::CQFehler(const CQFehler& other)
    : CFehlerBasis(other), ftext(other.ftext), fmethode(other.fmethode), fklasse(other.fklasse),
      ftyp(other.ftyp)
{
}

CQFehler& CQFehler::operator=(const CQFehler& other)
{
    ftext = other.ftext;
    fmethode = other.fmethode;
    fklasse = other.fklasse;
    ftyp = other.ftyp;
    return *this;
}

CQFehler::~CQFehler() = default;

void CQFehler::melde(bool)
{
    protokolliere_meldung(ftyp, fklasse, fmethode, ftext, nullptr, false);
}

CQFehler* CQFehler::kopiere() const
{
    return new CQFehler(*this);
}

CQString CQFehler::gib_fehlertyp_text(const int& typ)
{
    switch (typ) {
    case E_FATALER_FEHLER: return CQString(QObject::tr("FATALER FEHLER"));
    case E_PROGRAMMIERFEHLER: return CQString(QObject::tr("PROGRAMMIERFEHLER"));
    case E_SYNTAXFEHLER: return CQString(QObject::tr("SYNTAXFEHLER"));
    case E_EINGABEFEHLER: return CQString(QObject::tr("EINGABEFEHLER"));
    case E_WARNUNG: return CQString(QObject::tr("WARNUNG"));
    case E_INFO: return CQString(QObject::tr("INFO"));
    case E_DEBUG: return CQString(QObject::tr("DEBUG"));
    default: return CQString(QObject::tr("KEIN GUELTIGER FEHLERTYP"));
    }
}

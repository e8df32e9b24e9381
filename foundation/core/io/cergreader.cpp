#include "foundation/core/io/cergreader.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cinstream.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/steuer/cvariablebasistemplate.h"

namespace {

template <class T> CVariableBasisTemplate<T>* als_typisiert(CVariableBasis* variable) {
    auto* typisiert = dynamic_cast<CVariableBasisTemplate<T>*>(variable);
    if (!typisiert)
        throw CFehler(E_EINGABEFEHLER, CFehler::klassen_id(), "CErgReader& operator<<(const CVariableBasis* avar)",
                      "Wert unbekannt.");
    return typisiert;
}

// Targets have no float operation: floats go on as double.
template <class T> const T& feldwert(const T& wert) { return wert; }
double feldwert(const float& wert) { return wert; }

}  // namespace

template <class T>
void CErgReaderTempl<T>::lese_feld(CErgFeldziel* ziel, const std::string& schluessel) {
    T wert{};
    *fstream >> wert;
    ziel->setze_feld(schluessel, feldwert(wert));
}

template <class T>
void CErgReaderTempl<T>::lese_feld(CErgFeldziel* ziel, const std::string& schluessel1,
                                   const std::string& schluessel2) {
    T wert{};
    *fstream >> wert;
    ziel->setze_feld(schluessel1, schluessel2, feldwert(wert));
}

template <class T>
void CErgReaderTempl<T>::lese_wert(CVariableBasis* variable, int position1, int position2) {
    CVariableBasisTemplate<T>* typisiert = als_typisiert<T>(variable);
    T wert{};
    *fstream >> wert;
    typisiert->setze_wert(wert, position1, position2);
}

template <class T>
void CErgReaderTempl<T>::lese_wert(CVariableBasis* variable) {
    CVariableBasisTemplate<T>* typisiert = als_typisiert<T>(variable);
    T wert{};
    *fstream >> wert;
    typisiert->setze_wert(wert);
}

template <class T>
CVariableBeschr* CErgReaderTempl<T>::erzeuge_beschreibung(const std::string& name, const std::string& hilfetext,
                                                          const std::string& einheitentext, KlassenId klasse,
                                                          const std::string& anzeigename) {
    return new CVariableBeschrTemplate<T>(name, hilfetext, einheitentext, klasse, anzeigename, SZeitpunkt(),
                                          99999999, 20, nullptr, false, false, false);
}

template class CErgReaderTempl<double>;
template class CErgReaderTempl<float>;
template class CErgReaderTempl<unsigned int>;
template class CErgReaderTempl<int>;
template class CErgReaderTempl<std::string>;
template class CErgReaderTempl<EBool>;

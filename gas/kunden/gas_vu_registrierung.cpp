#include "gas/kunden/gas_vu_registrierung.h"

#include "gas/kunden/cgasnetzfunktionen.h"
#include "gas/kunden/cgasvu_generator.h"
#include "gas/kunden/cgasvu_liste.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

void registriere_gas_vu_generator_und_liste()
{
    registriere_gas_vu_liste([](QWidget* eltern, CGasStoerung* stoerung, CGasUnterbrechContainerWidget* container,
                                QWidget* host) -> CGasVUListe* {
        if (!stoerung) return nullptr;
        return new CGasVU_liste(eltern, QStringLiteral("CGasVU_liste"), Qt::WindowFlags(), stoerung, container, host);
    });
    SGasVUAnschlussQuellen& q = gib_gas_vu_anschlussquellen();
    q.bezirke = [] {
        CHUVANTO_Gasfunktionen::lese_bezirke();
        return CHUVANTO_Gasfunktionen::gib_bezirke();
    };
    q.versorgungsbereiche = [] {
        CHUVANTO_Gasfunktionen::lese_versorgungsbereiche();
        return CHUVANTO_Gasfunktionen::gib_versorgungsbereiche();
    };
    q.gemeinden = [](const CQString& bezirk) {
        CHUVANTO_Gasfunktionen::lese_gemeinden(bezirk);
        return CHUVANTO_Gasfunktionen::gib_gemeinden();
    };
    q.anschluesse = [](const CQString& kriterium, const CQString& gemeinde, const CQString& muster, bool nach_bezirk,
                       QStringList& ergebnis) {
        if (!CHUVANTO_Gasfunktionen::lese_foelemente(kriterium, gemeinde, muster, nach_bezirk)) return false;
        ergebnis = CHUVANTO_Gasfunktionen::gib_foelemente();
        return true;
    };
    registriere_gas_vu_generator([](QWidget* eltern, CGasStoerung* stoerung) -> int {
        if (!stoerung) return 0;
        CVU_gasgenerator_huvanto dialog(eltern, CQString("CVU_gasgenerator_huvanto"));
        dialog.initialisiere(stoerung);
        if (dialog.exec() != QDialog::Accepted) return 0;
        return dialog.gib_anzahl_neue_vu();
    });
}

#include "gas/kunden/gas_vu_registrierung.h"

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
    registriere_gas_vu_generator([](QWidget* eltern, CGasStoerung* stoerung) -> int {
        if (!stoerung) return 0;
        CVU_gasgenerator_huvanto dialog(eltern, CQString("CVU_gasgenerator_huvanto"));
        dialog.initialisiere(stoerung);
        if (dialog.exec() != QDialog::Accepted) return 0;
        return dialog.gib_anzahl_neue_vu();
    });
}

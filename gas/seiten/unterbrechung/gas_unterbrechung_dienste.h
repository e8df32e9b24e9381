// Services of later gas subsystems that the supply-interruption tab uses:
// the non-editable table of all stages and the stage generator of customer
// version 24. Each is a slot filled at start-up; while one is empty the tab
// does without it (rows instead of the table, a note instead of the
// generator).
#pragma once

#include <functional>

class CGasStoerung;
class CGasUnterbrechContainerWidget;
class QWidget;

// The table of all stages of a fault, ordered by begin and end.
class CGasVUListe {
public:
    virtual ~CGasVUListe() = default;
    virtual QWidget* gib_widget() = 0;
    // Rebuilds the table from the fault's stages.
    virtual void aktualisiere() = 0;
};
// Parent: the container's row area; host: the host widget of the list.
using FGasVUListe =
    std::function<CGasVUListe*(QWidget* eltern, CGasStoerung* stoerung, CGasUnterbrechContainerWidget* container,
                               QWidget* host)>;
void registriere_gas_vu_liste(FGasVUListe fabrik);
const FGasVUListe& gib_gas_vu_liste();

// Runs the generator modally for the fault; the number of stations taken
// over, each of which added one stage to the fault (0 when cancelled).
using FGasVUGenerator = std::function<int(QWidget* eltern, CGasStoerung* stoerung)>;
void registriere_gas_vu_generator(FGasVUGenerator generator);
const FGasVUGenerator& gib_gas_vu_generator();

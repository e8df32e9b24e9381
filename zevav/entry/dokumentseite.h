// The documents page of the fault entry form: the fault's document list
// as a page of the form.
#pragma once

void registriere_dokumentseite();

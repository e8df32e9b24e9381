// The reliability key-figure command of the module: fills the command hook
// with the key-figure job of the evaluations (unless a hook is set).
#pragma once

void registriere_zuverlaessigkeit();

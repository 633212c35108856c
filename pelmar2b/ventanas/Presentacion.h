#pragma once
// Picture of the program drawn as a label: its name and its makers, in the suite's colours
// (the splash, about and credits windows show it).
#include <QLabel>

namespace pelmar2b {

QLabel* ImagenPelmar(QWidget* padre, const char* nombre, const QString& texto);

}  // namespace pelmar2b

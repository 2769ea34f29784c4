#pragma once
// The pictures of the graph pages and lessons, drawn in code: the balls and
// markers over a graph window, and the faces of the picture buttons.

#include <QIcon>
#include <QImage>
#include <QRgb>

namespace kit {

// A 16 x 16 ball picture, transparent outside an 8 x 8 disc whose pixels lie
// in columns and rows 4 to 11. `devicePixelRatio` above 1 gives the same
// picture drawn at the finer resolution (still 16 x 16 logical pixels).
QImage filledBall(QRgb colour, qreal devicePixelRatio = 1);
// The open ball: a blue ring one pixel wide on the disc's edge, white inside.
QImage openBall(qreal devicePixelRatio = 1);

// Button faces, painted at whatever size the button asks for.
enum class Face { Desenhar, Apagar, Cor, Fundo, Radianos, Unidades, Copiar, Exemplos, Parar, Continuar };
QIcon faceIcon(Face face);

}  // namespace kit

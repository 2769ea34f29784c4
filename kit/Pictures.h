#pragma once
// The pictures of the graph pages and lessons, drawn in code: the balls and
// markers over a graph window, and the faces of the picture buttons.

#include <QIcon>
#include <QImage>
#include <QRgb>

#include <array>

namespace kit {

// A 16 x 16 ball picture, transparent outside an 8 x 8 disc whose pixels lie
// in columns and rows 4 to 11. `devicePixelRatio` above 1 gives the same
// disc drawn at the finer resolution (still 16 x 16 logical pixels), centred
// at Overlay::centreFor(ratio) so that it sits centred on its point.
QImage filledBall(QRgb colour, qreal devicePixelRatio = 1);
// The open ball: a blue ring one pixel wide on the disc's edge, white inside.
QImage openBall(qreal devicePixelRatio = 1);

// The fourteen ball pictures Image1(0) .. Image1(13) of the point-limit page
// and the lessons: 0 and 4 fuchsia (the point on the graph), 1 and 5 purple
// (its abscissa), 2 and 6 lime (its value), 3 and 7 red (a limit), 8, 9 and
// 13 open balls, 10, 11 and 12 closed blue balls.
std::array<QImage, 14> ballPictures(qreal devicePixelRatio = 1);

// Button faces, painted at whatever size the button asks for.
enum class Face { Desenhar, Apagar, Cor, Fundo, Radianos, Copiar, Exemplos, Parar, Continuar, Seguinte, Anterior };
QIcon faceIcon(Face face);

}  // namespace kit

#pragma once
// A penalised smoothing spline on a grid: positions recorded over a parameter u (time in s, or
// distance in m for a line without times) give the curve z on the nodes u0 + j h that minimises
//   sum_i |p_i - z(u_i)|^2 + lambda * sum_j |z_{j+3} - 3 z_{j+2} + 3 z_{j+1} - z_j|^2 / h^5
// (the third difference divided by h^3, squared and summed over h: the integral of |z'''|^2 du,
// over time the jerk, so that a corner ridden at a steady lateral acceleration keeps its radius),
// z(u) linear between nodes; nodes without a point are set by the penalty alone, so gaps are
// bridged by the smoothest curve. Lambda, where not given, minimises the generalised
// cross-validation score N RSS / (N - tr H)^2 (Craven and Wahba), tr H from the band of the
// inverse of the band system (Hutchinson and de Hoog).
#include <optional>
#include <vector>

#include "core/strecke/streckenlinie.h"

namespace tarvolin {

struct GlattesStueck {
    double Anfang = 0;                 // u at node 0
    double Schritt = 1;                // h
    std::vector<Ebenenpunkt> Knoten;   // z at each node
    double Lambda = 0;
    double Spur = 0;                   // tr H: the fit's degrees of freedom per coordinate
    double Restquadrate = 0;           // RSS over both coordinates
    std::size_t Beobachtungen = 0;     // N

    // z at u, linear between nodes, held at the ends.
    Ebenenpunkt Bei(double u) const;
    // The scatter of the points about the curve (m per coordinate): sqrt(RSS / (2 (N - tr H))).
    double Streuung() const;
};

// `u` ascending, one per point, at least 3 points spanning more than one step. Nothing when the
// points cannot carry a fit. Without `lambda` the weight is chosen by cross-validation and, where
// `oertlich`, then along the curve (see glattziehen.cpp); one weight for all is enough to find
// points far off.
std::optional<GlattesStueck> GlattZiehen(const std::vector<double>& u, const std::vector<Ebenenpunkt>& p, double schritt,
                                         std::optional<double> lambda = std::nullopt, bool oertlich = true);

}  // namespace tarvolin

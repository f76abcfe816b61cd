#pragma once

// A locked pair whose member beats slowly with a third wave: the greatest
// and least the three reach together over a stretch, for stage 1 of the
// range search (sine_range.h). Units as in sine_range.h: time in seconds,
// angular frequency in radians per second, heights in the amplitudes' unit.
//
// The pair's other voice C turns n_c times, and the member and the wave
// beside it nearly n_w times, one frequency w = |w_C| / n_c. Seen from C's
// phase, the sum is
//   S(t) = Im(W(t) e^(i n_w x)) + |C| sin(n_c x),   x = w t + arg C / n_c,
//   W(t) = M e^(i d_M t) + B e^(i d_B t),
// M and B the member's and the beating wave's phasors turned back by
// n_w arg C / n_c, d their offsets from n_w w: the two stand as one wave W
// whose height and phase move slowly at the beat's and the lock's pace,
// between the difference and the sum of their heights. Over thousands of
// periods of w a stretch, x passes every phase while W stands nearly
// still, so the sum reaches, within a period of any moment t,
//   G(W(t)) = greatest over x of Im(W(t) e^(i n_w x)) + |C| sin(n_c x),
// and never more: its greatest over the stretch is G's greatest along the
// curve W passes there (its least likewise). Only the offsets and the
// phasors enter, never w t, so a light wave whose phase double cannot
// place is taken as surely as a radio wave.
//
// G is convex in W, a greatest of functions linear in W, and moves by no
// more than W does; and G <= |W| + |C|, short of it by at least what the
// mismatch of the two crests costs (the nearer the crests of both can come,
// nc arg W - (nc - nw) pi / 2 a whole number of turns where they meet).
// So over a piece of the stretch G is bounded two ways: by the greater
// of its ends' values, each from a grid in W's plane (on a triangle of it
// G lies under the plane through the corners' values), plus how far the
// curve strays from the chord, |W''| h^2 / 8 (h the piece's length,
// |W''| <= |M| d_M^2 + |B| d_B^2); and by W's greatest height there (exact)
// less the least mismatch's cost (exact where the mismatch turns one way,
// from the rates of the two phasors). And it surely reaches, at any moment,
// |W| + |C| less the square of the mismatch over 2 (nc^2 / |W| + nw^2 / |C|).
// The stretch is cut at the crossings of a whole turn beside where W stands
// highest, then halved, the piece whose bound is highest first, until that
// bound lies within `eps` (half the tolerance or an eighth of the few
// percent, the greater) of what is surely reached, or its sag within eps:
// never short, and above the truth by eps, or where the highest piece's
// bound came from the grid, by eps and how far the plane through a
// triangle's corners lies above G (a small part of a pixel where G is
// smooth, up to half a cell where the triangle straddles a fold of G, the
// pair's greatest passing from one crest to another). A column takes at
// most kMostHalvings such cuts, and a few hundred corners serve a picture.
// What is surely reached at each swell of the beat, where W stands
// |M| + |B| high at the larger's phase, is known without a sine and
// raises the best found before the search.
//
// Where a picture's stretches take many cuts, they are taken a period at a
// time: of the beat, or of the drift of the crests' mismatch, whichever
// bounds its periods closer, where the periods a picture passes are more
// than the parts it would need searched to bound the rest. Over each period the curve of |W| and the
// mismatch is one and the same but for one phase psi, taken at the same
// point of each: over a beat the mismatch at its swell, which turns W by
// psi / nc and so G by no more than |W| psi / nc (G turns with W by a
// whole turn of x's multiples, nw and nc sharing no factor); over a turn of
// the drift where the beat then stands, which moves the smaller phasor and
// G by no more than its height times psi. So a period's greatest lies within that much
// of any period's searched before, and each part of a period alike (a
// period is cut in parts of its phase, eight or more a stretch). A
// stretch bounds its parts from the nearest parts searched before at
// either side of psi, searches (within a quarter of eps, and keeps) the
// part whose bound is highest until that lies within eps of what some
// part surely reaches, and searches the parts cut short at its ends
// alone. Never short, and above the truth as the search. A period bounded
// from one searched before within a quarter of eps of the slope's allowance
// is not searched again: where the grid keeps a search's bound more than
// eps above what is surely reached, its own search would end the same.
// The columns so taken are weighed against what they cost searched whole
// before (a part bounded from the others counted as a fifth of a point
// searched), sixteen at a time, up to five times:
// where none comes out cheaper, the periods would not pay, and the
// picture's columns are searched whole again. Where bounding a column's
// parts alone would cost more than half of searching it whole, they are
// not taken at all.
//
// A stretch is the same curve as another of its length but for where the
// two phasors stand as it starts: the larger's phase beta, which turns W
// (G moves by |W| a radian of it, and is the same again after 2 pi / nc),
// and the smaller's against it, u (|smaller| a radian). So a stretch that
// starts, all told, within a quarter of eps of one searched before in the
// picture takes that one's bound with the difference, unsearched: the
// columns of a beat and a drift of whole or simple turns a column start
// alike again and again.
//
// A lock in step (d_M = 0, or d_B = 0) keeps one phasor still and runs W
// round a circle: G is worked out once at points round it, so close that
// the circle between two strays from their chord by a quarter of eps, and
// closer where G bends, until midway between two it lies within a quarter
// of eps of their line; a stretch takes the greatest of the points it
// passes and, at its ends, the line's value between the two points about
// each: never short, and above the truth by 1.5 eps at most.
//
// Precision: double throughout; G at a point worked out within half the
// tolerance and counted at that much more; beta and u as starts are
// compared with room for their rounding; the ring, the periods and the
// starts searched kept for the picture, the grid from one picture to the
// next.

#include "tools/waves/engine/locked_pair.h"

namespace velmora::waves {

// The least and greatest of the pair, its member moving with `pair.with`,
// over [lo, hi] wherever the rest stands: never short, and beyond the truth
// as said above. The searches, and the choices between searching, the
// envelope's bound and a period at a time, are the picture's own, in
// `memory`: made from its first stretches and carried through its later
// ones, set up afresh for another pair, tolerance or `few`. Only the grid,
// a function of the pair's other voice, the multiples, the tolerance and
// its step alone, is kept from one picture to the next.
PairReach movingPairReach(const LockedPair &pair, double lo, double hi, double tolerance, double few,
                          StretchMemory &memory);

// How fast W moves, height a second at most: |M d_M| + |B d_B|. Within a
// period of w it moves the sum's reach by that times the period.
double movingPairChange(const LockedPair &pair);

} // namespace velmora::waves

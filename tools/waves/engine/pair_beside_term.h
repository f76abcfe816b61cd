#pragma once

// A locked pair drifting off its lock beside one other term: the greatest
// and least the two reach together over a stretch in which both move, for
// stage 1 of the range search (sine_range.h). Units as in sine_range.h.
//
// The pair reaches its greatest R(beta) wherever the rest stands
// (locked_pair.h), so the sum's greatest over a stretch is that of
//   g(t) = R(beta(t)) + A sin(w t + phi),
// and its least likewise with the pair's least. beta walks through R's
// period, 2 pi / p, once every T = 2 pi / (p |d|) s: a round, in which the
// term turns r = w T / (2 pi) times. Every round walks the same R, and
// rounds differ only in where the term stands as one begins, v (turns): so
// the greatest over a round is one function of v,
//   H(v) = greatest over 0 <= s < 1 of R(s) + A sin 2 pi (v + r s),
// the same for every round of every column of a picture. It is worked out
// once a picture at kVs values of v, in kParts parts of a round each (for
// the rounds a column cuts), from R's table and the term's sine bounded
// over sub-steps of a round. Each sub-step's bound is the greatest of a
// sine of v over a short span, so between two tabled v's H lies at most
// pi^2 A / (2 kVs^2), a sine's bend, above the straight line between the
// two; and the best value surely reached at a tabled v, a sine of v too,
// falls as little short along the way.
//
// A column takes H at the v of each round it holds whole (kMostRounds at
// most), and of the rounds it cuts at its ends the parts it holds whole,
// as a run of the table's parts; a part it cuts is taken whole from the
// table where that lies within `target` of what the column surely
// reaches, else searched sub-step by sub-step.
// An exact step between the term and the rounds needs nothing of its own:
// the v's of the rounds then repeat, and the table answers what the repeat
// holds (100 kHz and 499,995 Hz beside 5 Hz, the term turning once a round;
// 300 MHz and 399,999,999 Hz beside 5.1 Hz, 17 turns in 10 rounds); nor
// does a term that meets every phase of R, whose rounds' v's fill the table.
//
// None of it runs where it is needless: where the term, beside R's
// greatest wherever that falls, passes its crest within a change of R of
// `target` (its period times the reach's change at most that, and the
// stretch a period or more), or R passes its greatest while the term moves
// less than `target` (in a round, and the stretch a round or more), or
// either moves less than `target` over the whole stretch, the greatest of
// R over the betas the stretch passes and the term's own greatest there
// add up to within `target` of the sum's.
//
// Precision: never short of g's greatest as pairReach bounds R; too wide
// by at most `target`, or, where a cut part is searched sub-step by
// sub-step, by the tables' own gap: R's tolerance and a sub-step's share of
// the term's swing (a thirty-second of a turn at most, a few hundredths of
// A where it stands off its crest).
//
// Work, whatever the frequencies and the length of the stretch: the tables
// once a picture, 2 x kVs bounds of each of N sub-steps of a round (N at
// least R's betas and 32 a turn of the term, 4,096 at most); a column, for
// each extreme, two lookups for each round it touches (kMostRounds at
// most) and at most 4 x N / kParts sub-steps bounded where it must search
// the parts it cuts.
// No evaluation of the sum.

#include "tools/waves/engine/locked_pair.h"
#include "tools/waves/engine/sine_range.h"

#include <optional>

namespace velmora::waves {

// The least and greatest of the pair's reach plus `term` over [lo, hi]
// (lo < hi), each at the time of the best value it surely reaches, with
// `target` as above and the pair's table as pairReach keeps it at
// `tolerance`; none where the greatest of R over the betas the stretch
// passes and the term's own greatest already add up to within `target`
// (nor where the pair keeps its lock, or the stretch holds more than
// kMostRounds rounds), which the caller then takes.
inline constexpr double kMostRounds = 256;
std::optional<SineRange> pairBesideTerm(const LockedPair &pair, const SineTerm &term, double lo, double hi,
                                        double tolerance, double target);

} // namespace velmora::waves

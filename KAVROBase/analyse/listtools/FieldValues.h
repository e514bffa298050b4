// Values of the computed fields of the relevés table and the index-group test.
//
// The relevé field catalog has twelve computed fields (label kind 19, no column). Their
// values are computed per relevé from [Releves], [Species], [Taxa] and [ReleveStructure]
// of the current database. Every helper is stateless: it opens what it reads and closes
// it again within the call. Database errors are not caught here (dao::Error reaches the
// caller).
//
// The species records of a relevé are the [Species] records with the relevé's plot
// number and date. Species value of an index: for "abundance" the leading integer of the
// [Abundance] text (0 for none), for "cover" the [Birdview] double (Null counts 0).
//
// Caption of the computed field            helper                         result
//   "Cover total (Relevé)"                 GetTotalCoverOfReleve          [Value] text
//   "Addition of cover"                    SumSpeciesCoverOfReleve        double, "%0.2f"
//   "Species richness (total)"             TotalRichnessOfReleve          "%d"
//   "Species richness (identified)"        IdentifiedRichnessOfReleve     "%d"
//   "Genera richness"                      GeneraRichnessOfReleve         "%d"
//   "Families richness"                    FamiliesRichnessOfReleve       "%d"
//   "Shannon index (cover)"                ShannonByCoverOfReleve         "%f"
//   "Shannon index (abundance)"            ShannonByAbundanceOfReleve     "%f"
//   "Simpson index (cover)"                SimpsonByCoverOfReleve         "%f"
//   "Simpson index (abundance)"            SimpsonByAbundanceOfReleve     "%f"
//   "Evenness index (cover)"               EvennessByCoverOfReleve        "%f"
//   "Evenness index (abundance)"           EvennessByAbundanceOfReleve    "%f"
#pragma once

#include <QString>
#include <QStringList>

// The twelve index-group names, in the order the field-choice dialog offers them:
// "all", "Duration: annual", "Duration: perennial", "Life form: Phanerophyte", ...,
// "Life form: diverse".
QStringList IndexGroupNames();

// The captions of the twelve computed relevé fields, in catalog order (table above).
QStringList ComputedReleveFieldCaptions();

// The text of the [ReleveStructure] row of the relevé with [VegetationClass]
// "Total Cover" and [LayerCode] "Birdview"; empty when there is none.
QString GetTotalCoverOfReleve(const QString& releveNumber);

// Sum of [Birdview] over the species records of the plot number and date; -1.0 when there
// is no such record.
double SumSpeciesCoverOfReleve(const QString& plotNumber, const QString& date);

// Number of species records of the relevé, "%d"; "0" without records, "-" for a relevé
// number that no relevé has. A group other than "all" counts only the names that pass
// SpeciesBelongsToIndexGroup(name, false, group).
QString TotalRichnessOfReleve(const QString& releveNumber, const QString& group);
// As the total, but every record is tested with SpeciesBelongsToIndexGroup(name, true,
// group), "all" included: only names of existing taxa that are no pseudo-species count.
QString IdentifiedRichnessOfReleve(const QString& releveNumber, const QString& group);
// Distinct genera / families of the relevé's species, "%d" ("0" when none); "-" for an
// unknown relevé number.
QString GeneraRichnessOfReleve(const QString& releveNumber);
QString FamiliesRichnessOfReleve(const QString& releveNumber);

// Diversity indices of the relevé's species values, restricted to the index group, written
// "%f". A negative index (no value to compute from) gives "-"; an unknown relevé number
// gives an empty text. Shannon uses the logarithm base 2.71828182845905.
QString ShannonByCoverOfReleve(const QString& releveNumber, const QString& group);
QString ShannonByAbundanceOfReleve(const QString& releveNumber, const QString& group);
QString SimpsonByCoverOfReleve(const QString& releveNumber, const QString& group);
QString SimpsonByAbundanceOfReleve(const QString& releveNumber, const QString& group);
QString EvennessByCoverOfReleve(const QString& releveNumber, const QString& group);
QString EvennessByAbundanceOfReleve(const QString& releveNumber, const QString& group);

// Whether a [Taxa] record with this [SpeciesName] exists that falls into the group
// ("all" admits every taxon). With excludePseudoSpecies, taxa whose [AuthorEpithet] is
// "Pseudo-Species", empty or Null do not count. Group names compare case-sensitively; an
// unknown group shows "Error 795364: Parameter not valid." and gives false.
bool SpeciesBelongsToIndexGroup(const QString& speciesName, bool excludePseudoSpecies,
                                const QString& group);

// The value of the computed relevé field that the caption names (with or without the
// leading "Releves."), by the table above: "Addition of cover" from the plot number and
// date ("%0.2f"), the others from the relevé number and (where they take one) the group.
// Returns false, leaving `text` alone, for a caption that names no computed relevé field;
// callers show their own message then.
bool ComputedReleveFieldValue(const QString& caption, const QString& releveNumber,
                              const QString& plotNumber, const QString& date,
                              const QString& group, QString& text);

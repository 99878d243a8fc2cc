#!/bin/bash
# The last step of docs/crowds/crowd-array.slurm: the shards combined into
# the report one whole run writes (CSV, summary.md, plots).
#SBATCH --job-name=catmerge-crowd-merge
#SBATCH --cpus-per-task=1
#SBATCH --time=00:10:00
#SBATCH --output=sim-crowd-shards/slurm-merge.log

set -euo pipefail
./catmerge --merge sim-crowd-shards/*/ --out sim-crowd

# Draws the balance run's picture from arcwood-autoplay --plot data: the share of seeds cleared
# without a revive and the mean clear time per arena, one line per hero build. Call with -e "data='FILE'; picture='PNG'".
set terminal pngcairo size 1200,520 font "DejaVu Sans,11"
set output picture
set multiplot layout 1,2 title "Arcwood balance: the autoplayer over the campaign"
set key outside bottom center horizontal
set grid
set xlabel "Arena (campaign order)"
set xtics 1
set offsets 0.3, 0.3, 0, 0
set ylabel "Cleared without a revive (% of seeds)"
set yrange [-5:105]
plot for [b=0:3] data using 1:(column(3 + 2 * b)) with linespoints lw 2 pt 7 title columnhead(3 + 2 * b)
set ylabel "Mean clear time (s, cleared runs)"
set yrange [0:*]
plot for [b=0:3] data using 1:(column(4 + 2 * b)) with linespoints lw 2 pt 7 title columnhead(4 + 2 * b)
unset multiplot

; light palette: pale pastels and grey lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$666666
Color_Deg_Metka=$999999
Color_Planets_Metka_Chart1=$6666CC
Color_Planets_Metka_Chart2=$CC6666
Color_ZodiacColor1=$CCCCFF
Color_ZodiacColor2=$CCFFCC
Color_ZodiacColor3=$CCFFFF
Color_ZodiacColor4=$FFCCCC
Color_Card_Cusp_Chart1=$3333CC
Color_Second_Wheel_Filler=$FFFFFF
